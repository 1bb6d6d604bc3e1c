/*
 * Moves a pointer between targets by making it their child, while its picture stays on an object
 * of its own and copies the pointer's appearance on the screen. Enabling or disabling the pointer
 * shows or hides the picture. PointAt starts a use and ReturnToParent ends it, with StayParent as
 * an optional step between.
 */
#include "Game/Tutorial/Hand.h"

#include "Engine/Scene/Object.h"
#include "Engine/Timing/Tween.h"

namespace Game::Tutorial {

using Engine::Appearance;
using Engine::Ease;
using Engine::RectTransform;
using Engine::Tween;

namespace {

constexpr float PulseScale = 1.1F;
constexpr float PulseSeconds = 0.3F;

class AppearsAtHand final : public Engine::Element {
public:
    explicit AppearsAtHand(const Hand& hand) : _hand(hand) {}

    void Affect(Appearance& view) const override {
        view = _hand.Rect().OnScreen();
        // The hand sits inside its target, so its appearance can carry the clipping of a list
        // there.
        view.Clip.reset();
    }

private:
    const Hand& _hand;
};

} // namespace

Hand::Hand(Setup setup) : _icon(setup.Icon), _parent(setup.Parent) {
    _icon.SetActive(false);
    _icon.Add<AppearsAtHand>(*this);
}

void Hand::SetParent(Engine::Object& target) {
    _target = &target;
    Owner().SetParent(target);
}

void Hand::PointAt(Engine::Object& target) {
    SetParent(target);
    Rect().SetAnchoredPosition({0, 0});
    Owner().SetActive(true);
}

void Hand::StayParent() {
    RectTransform& rect = Rect();
    // Brings the layout up to date, so that the place measured next is the real one.
    rect.RebuildLayout();
    const Engine::Vector2 before = rect.OnScreen().Area.Min;
    Owner().SetParent(_parent);
    const Engine::Vector2 pixels = before - rect.OnScreen().Area.Min;
    // The shift is in pixels and the position in the new parent's units: 30 pixels at a scale of
    // 1.5 are 20 units.
    rect.SetAnchoredPosition(rect.AnchoredPosition() + pixels / rect.Parent()->OnScreen().Scale);
}

void Hand::ReturnToParent() {
    _target = nullptr;
    Owner().SetParent(_parent);
    // The pulse runs on the object and the stroke on its rectangle, so both are stopped. The scale
    // is reset below because a pulse can be cut off midway.
    Owner().KillTweens();
    Rect().KillTweens();
    Owner().SetActive(false);
    Owner().SetLocalScale(Engine::Vector3(1));
}

void Hand::ScaleAnim() {
    Play(Tween::Scale(Owner(), PulseScale, PulseSeconds)
             .Then(Tween::Scale(Owner(), 1, PulseSeconds))
             .Eased(Ease::InOutQuad)
             .Looped());
}

void Hand::OnEnable() {
    _icon.SetActive(true);
}

void Hand::OnDisable() {
    _icon.SetActive(false);
}

Tween ToAndFro(RectTransform& rect, Engine::Vector2 offset, float seconds) {
    const auto moveTo = [&](Engine::Vector2 position) {
        return Tween::To(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, position,
                         seconds);
    };
    const Engine::Vector2 start = rect.AnchoredPosition();
    return moveTo(start + offset).Then(moveTo(start)).Eased(Ease::InOutQuad).Looped();
}

} // namespace Game::Tutorial
