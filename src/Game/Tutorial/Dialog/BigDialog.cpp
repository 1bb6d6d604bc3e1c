/*
 * Shows a dialog by sliding a panel in, typing its texts one by one and, if the dialog closes,
 * sliding the panel out again. BigDialog joins the other two classes: the text's Ended leads
 * either straight to its own Ended or first to Hide and Hidden. Taps reach the typing routines
 * only through one flag, which they poll and clear. Both Init methods must have run before the
 * first dialog.
 */
#include "Game/Tutorial/Dialog/BigDialog.h"

#include "Engine/Interface/Controls.h"
#include "Engine/Interface/RectTransform.h"
#include "Engine/Interface/Text.h"
#include "Engine/Scene/Object.h"
#include "Engine/Timing/Clock.h"
#include "Engine/Timing/Routine.h"
#include "Engine/Timing/Tween.h"
#include "Zelt/Localization/Localization.h"

namespace Game::Tutorial::Dialog {

using Engine::Tween;

namespace {

// Shorter than a frame at usual rates, so the frame rate sets the typing speed.
constexpr float CharacterSeconds = 0.001F;
constexpr float SlideSeconds = 0.4F;
constexpr float SlideDistance = 250;
/// Between the panel and what it keeps in sight, in design units.
constexpr float Gap = 24;

/// Takes the tag that the text begins with; empty if there is none.
std::string_view TakeTag(std::string_view& text) {
    const std::size_t end = text.starts_with('<') ? text.find('>') : std::string_view::npos;
    if (end == std::string_view::npos) {
        return {};
    }
    const std::string_view tag = text.substr(0, end + 1);
    std::vector<Engine::Letter> shown;
    Engine::ParseRichText(tag, shown);
    // Brackets that the parser would show as letters are no tag, and stay in the text to be typed
    // like the rest.
    if (!shown.empty()) {
        return {};
    }
    text.remove_prefix(tag.size());
    return tag;
}

/// Takes the next character that shows, with the tags before it. False if there is none.
bool TakeShown(std::string_view& text) {
    while (!TakeTag(text).empty()) {
    }
    if (text.empty()) {
        return false;
    }
    Engine::TakeCharacter(text);
    return true;
}

/// The text keeps its room, so that no word jumps to another line while it is typed.
std::string Unseen(std::string_view text) {
    // Hides all that follows. Other tags are kept, since they can change the width of the text,
    // but alpha tags are dropped, as they would make letters visible again.
    std::string unseen = "<alpha=#00>";
    while (!text.empty()) {
        if (const std::string_view tag = TakeTag(text); tag.empty()) {
            unseen += text.front();
            text.remove_prefix(1);
        } else if (!tag.starts_with("<alpha")) {
            unseen += tag;
        }
    }
    return unseen;
}

} // namespace

void TextDialog::Init() {
    _localization = &Zelt::Localization::Localization::Instance();
}

void TextDialog::ShowText(std::vector<std::string> keys) {
    // A tap left over from before must not complete the first text.
    _nextStep = false;
    Start(ShowEach(std::move(keys)));
}

Engine::Routine TextDialog::ShowEach(std::vector<std::string> keys) {
    for (const std::string& key : keys) {
        Engine::Routine typing = Type(_localization->GetValue(key));
        co_await typing;
        while (!std::exchange(_nextStep, false)) {
            co_await Engine::NextFrame();
        }
    }
    Ended.Raise();
}

Engine::Routine TextDialog::Type(std::string text) {
    const Engine::Clock& clock = Engine::Clock::Current();
    // The order of the two conditions matters. With characters left, a tap is used up here and
    // only completes the text. Once the last one is out, TakeShown fails first and the tap stays
    // pending, so ShowEach goes on to the next text with it.
    for (std::string_view rest = text; TakeShown(rest) && !std::exchange(_nextStep, false);) {
        _textDisplay.SetText(text.substr(0, text.size() - rest.size()) + Unseen(rest));
        for (const double due = clock.Seconds() + CharacterSeconds; clock.Seconds() < due && !_nextStep;) {
            co_await Engine::NextFrame();
        }
    }
    _textDisplay.SetText(text);
}

void BigDialogAnimation::Init() {
    _usualPosition = _setup.DialogPanel.AnchoredPosition();
    _targetPosition = _usualPosition;
}

void BigDialogAnimation::Show(const Engine::RectTransform* inSight) {
    _targetPosition = RestingPlace(inSight);
    _setup.CanvasGroup.SetAlpha(0);
    _setup.DialogPanel.SetAnchoredPosition(_targetPosition - Engine::Vector2(0, SlideDistance));
    Owner().SetActive(true);
    Play(SlideTo(_targetPosition, 1));
}

void BigDialogAnimation::Hide() {
    _setup.CanvasGroup.SetAlpha(1);
    Play(SlideTo(_targetPosition - Engine::Vector2(0, SlideDistance), 0).OnComplete([this] {
        // Deactivated before the event, so that a listener which shows the panel again is not
        // undone.
        Owner().SetActive(false);
        Hidden.Raise();
    }));
}

Engine::Vector2 BigDialogAnimation::RestingPlace(const Engine::RectTransform* inSight) const {
    const Engine::RectTransform* parent = _setup.DialogPanel.Parent();
    if (inSight == nullptr || parent == nullptr) {
        return _usualPosition;
    }
    const Engine::Appearance room = parent->OnScreen();
    // Turns screen pixels into the parent's units, measured from its bottom edge. A top 900 pixels
    // up at a scale of 1.5 is at 600, so the panel would rest at 624.
    const float top = (inSight->OnScreen().Area.Max.y - room.Area.Min.y) / room.Scale.y;
    const float highest = room.Size.y - _setup.DialogPanel.Size().y - _setup.Headroom;
    // The usual height is applied last, so the panel never rests below it, even where the headroom
    // would ask for that.
    return {_usualPosition.x, std::max(std::min(top + Gap, highest), _usualPosition.y)};
}

Tween BigDialogAnimation::SlideTo(Engine::Vector2 position, float alpha) {
    using Engine::CanvasGroup;
    using Engine::RectTransform;
    _setup.DialogPanel.KillTweens();
    return Tween::To(_setup.DialogPanel, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition,
                     position, SlideSeconds)
        .With(Tween::To(_setup.CanvasGroup, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, SlideSeconds));
}

void BigDialog::Show(const BigDialogData& data) {
    // It is the previous dialog's type that tells whether the panel is still up. The initial
    // CloseOnEnded makes the first dialog slide in.
    if (std::exchange(_type, data.DialogType) == DialogType::CloseOnEnded) {
        _animation.Show(data.InSight);
    }
    _textDialog.ShowText(data.Dialogs);
}

void BigDialog::OnCreate() {
    ListenForLife(_nextButton.Clicked, [this] { NextStep(); });
    ListenForLife(_textDialog.Ended, [this] { OnTextEnded(); });
}

void BigDialog::OnTextEnded() {
    if (_type == DialogType::AlwaysOpen) {
        Ended.Raise();
        return;
    }
    _untilHidden = _animation.Hidden.Subscribe([this] {
        _untilHidden.Reset();
        Ended.Raise();
    });
    _animation.Hide();
}

} // namespace Game::Tutorial::Dialog
