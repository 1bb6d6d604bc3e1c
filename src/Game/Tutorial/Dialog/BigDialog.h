#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"
#include "Zelt/Initialization/Initiation.h"

#include <string>
#include <vector>

namespace Engine {
class Button;
class CanvasGroup;
class RectTransform;
class Text;
} // namespace Engine
namespace ZeltLibrary::LocalizationSpace {
class ILocalization;
}

namespace Game::Tutorial::Dialog {

/// Whether the panel stays after the last text, for the next dialog.
enum class DialogType { AlwaysOpen, CloseOnEnded };

struct BigDialogData {
    Dialog::DialogType DialogType = Dialog::DialogType::CloseOnEnded;
    /// Keys, in the order of showing.
    std::vector<std::string> Dialogs;
    /// What the texts are about, if it is to be seen as they are read: the panel then rests above it instead of at its
    /// usual place. It counts only when the panel slides in.
    const Engine::RectTransform* InSight = nullptr;
};

/// Types texts out, a character a frame. A tap completes the text that is being typed, or goes on to the next.
class TextDialog final : public Engine::Component, public Zelt::Initialization::IThreadInitiation {
public:
    struct Setup {
        Engine::Text& TextDisplay;
    };
    explicit TextDialog(Setup setup) : _textDisplay(setup.TextDisplay) {}

    void Init() override;
    void ShowText(std::vector<std::string> keys);
    void NextStep() { _nextStep = true; }

    /// The player has gone on from the last text.
    Engine::Event<> Ended;

private:
    Engine::Task<void> ShowEach(std::vector<std::string> keys);
    Engine::Task<void> Type(std::string text);

    Engine::Text& _textDisplay;
    const ZeltLibrary::LocalizationSpace::ILocalization* _localization = nullptr;
    /// A tap is pending.
    bool _nextStep = false;
};

/// Slides and fades the panel in from below and out again. Its own object is active in between.
class BigDialogAnimation final : public Engine::Component, public Zelt::Initialization::IThreadInitiation {
public:
    struct Setup {
        /// It stands at its usual resting place until Init, anchored to the bottom of its parent.
        Engine::RectTransform& DialogPanel;
        Engine::CanvasGroup& CanvasGroup;
        /// How far what stands on the panel reaches above it, in design units. It is kept on the screen.
        float Headroom = 0;
    };
    explicit BigDialogAnimation(Setup setup) : _setup(setup) {}

    void Init() override;
    /// With something to keep in sight, the panel rests just above it, as far as the screen allows.
    void Show(const Engine::RectTransform* inSight = nullptr);
    void Hide();

    Engine::Event<> Hidden;

private:
    Engine::Vector2 RestingPlace(const Engine::RectTransform* inSight) const;
    /// Takes over from a slide that is under way.
    Engine::Tween SlideTo(Engine::Vector2 position, float alpha);

    Setup _setup;
    Engine::Vector2 _usualPosition{0};
    Engine::Vector2 _targetPosition{0};
};

/// The panel through which the tutorial talks, one dialog at a time. It belongs on an object that stays active.
class BigDialog final : public Engine::Component {
public:
    struct Setup {
        Dialog::TextDialog& TextDialog;
        BigDialogAnimation& Animation;
        const Engine::Button& NextButton;
    };
    explicit BigDialog(Setup setup)
        : _textDialog(setup.TextDialog), _animation(setup.Animation), _nextButton(setup.NextButton) {}

    void Show(const BigDialogData& data);
    void NextStep() { _textDialog.NextStep(); }

    /// All has been read, and a panel that closes is gone.
    Engine::Event<> Ended;

private:
    void OnCreate() override;
    void OnTextEnded();

    TextDialog& _textDialog;
    BigDialogAnimation& _animation;
    const Engine::Button& _nextButton;
    /// Of the dialog shown last.
    DialogType _type = DialogType::CloseOnEnded;
    Engine::Subscription _untilHidden;
};

} // namespace Game::Tutorial::Dialog
