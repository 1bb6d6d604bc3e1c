/*
 * Slides panels between a shown and a hidden anchored position. Show and Hide both end in Slide,
 * which stops the component's previous tween before it plays the next. On the X axis they also
 * switch the panel, its place and a touch cover around the slide; on the Y axis they only move the
 * panel between two positions fixed at creation.
 */
#include "Zelt/UI/MovableSideUI.h"

#include "Engine/Interface/Controls.h"
#include "Engine/Interface/RectTransform.h"
#include "Engine/Scene/Object.h"
#include "Engine/Timing/Tween.h"

#include <algorithm>
#include <cmath>

namespace Zelt::UI::Movable {

using Engine::RectTransform;
using Engine::Tween;

void MovableSideUI::Slide(Tween tween) {
    StopSliding();
    _slide = Play(std::move(tween));
}

void MovableSideUIAxisX::Show(std::function<void()> callback) {
    KeepTouches(false);
    SetPlaceActive(true);
    _setup.SideUI.Owner().SetActive(true);
    Slide(MoveTo(0).OnComplete(std::move(callback)));
}

void MovableSideUIAxisX::Hide(std::function<void()> callback) {
    KeepTouches(true);
    // A slide that is cut short never gets here, so Show and SetActive lift the cover themselves.
    const auto park = [this] {
        KeepTouches(false);
        if (!_setup.IsAlwaysActive) {
            _setup.SideUI.Owner().SetActive(false);
        }
        SetPlaceActive(false);
    };
    Slide(MoveTo(HiddenX()).OnComplete(park).OnComplete(std::move(callback)));
}

void MovableSideUIAxisX::SetActive(bool isActive) {
    // A slide still under way would move the panel off the position set below.
    StopSliding();
    KeepTouches(false);
    _setup.SideUI.SetAnchoredX(isActive ? 0 : HiddenX());
    SetPlaceActive(isActive);
    Owner().SetActive(isActive);
}

void MovableSideUIAxisX::SetPlaceActive(bool isActive) const {
    if (_setup.Place != nullptr) {
        _setup.Place->SetActive(isActive);
    }
}

void MovableSideUIAxisX::KeepTouches(bool isKept) {
    if (_setup.Place == nullptr) {
        return;
    }
    const auto takesTouches = [](const Engine::Control* control) {
        return control->IsActiveAndEnabled() && control->IsInteractable();
    };
    // Only controls that are active and interactable count, so a panel without one gets no cover.
    isKept = isKept && std::ranges::any_of(_setup.SideUI.Owner().FindAll<Engine::Control>(), takesTouches);
    if (_cover == nullptr && isKept) {
        _cover = &_setup.Place->Add<Engine::TouchBlocker>();
    }
    if (_cover != nullptr) {
        _cover->SetEnabled(isKept);
    }
}

float MovableSideUIAxisX::HiddenX() const {
    const float width = _setup.SideUI.Size().x;
    // A panel 300 wide that moves left to show itself is hidden at 300, and one that moves right
    // at -300.
    return _setup.Move == MoveType::Left ? width : -width;
}

Tween MovableSideUIAxisX::MoveTo(float x) const {
    return Tween::To(_setup.SideUI, &RectTransform::AnchoredX, &RectTransform::SetAnchoredX, x, _setup.MoveTime);
}

void MovableSideUiAxisY::OnCreate() {
    // A height of 120.7 counts as 120, so a panel hidden at -120 that moves up is shown at 0.
    const float distance = _setup.Offset != 0 ? static_cast<float>(_setup.Offset) : std::trunc(_setup.SideUI.Size().y);
    _hiddenY = _setup.SideUI.AnchoredY();
    _shownY = _hiddenY + (_setup.Move == MoveType::Up ? distance : -distance);
}

void MovableSideUiAxisY::MoveTo(float y, std::function<void()> callback) {
    constexpr float delay = 0.05F;
    // Slide stops only the tween that this component played, so others on the rectangle are ended
    // here.
    _setup.SideUI.KillTweens();
    Slide(Tween::To(_setup.SideUI, &RectTransform::AnchoredY, &RectTransform::SetAnchoredY, y, _setup.MoveTime)
              .Delayed(delay)
              .OnComplete(std::move(callback)));
}

} // namespace Zelt::UI::Movable
