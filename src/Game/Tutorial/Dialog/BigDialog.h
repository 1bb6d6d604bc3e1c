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
        /// It stands at its resting place until Init.
        Engine::RectTransform& DialogPanel;
        Engine::CanvasGroup& CanvasGroup;
    };
    explicit BigDialogAnimation(Setup setup) : _dialogPanel(setup.DialogPanel), _canvasGroup(setup.CanvasGroup) {}

    void Init() override;
    void Show();
    void Hide();

    Engine::Event<> Hidden;

private:
    /// Takes over from a slide that is under way.
    Engine::Tween SlideTo(Engine::Vector2 position, float alpha);

    Engine::RectTransform& _dialogPanel;
    Engine::CanvasGroup& _canvasGroup;
    Engine::Vector2 _targetPosition{0};
    Engine::Vector2 _startPosition{0};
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
