/*
 * Scrolls a content rectangle by setting its anchored position. A drag tracks the finger in
 * _dragged without limits and shows a damped version of it; letting go wakes Coast, which runs at
 * each animation step until the content rests within its ends. Wheel and Reveal stop any fling and
 * move at once, within the ends.
 */
#include "Engine/Interface/ScrollView.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

constexpr float WheelStep = 160;
/// The share of a drag beyond an end that the content follows.
constexpr float Stretch = 0.35F;
/// Rates of decay, per second.
constexpr float Friction = 3;
constexpr float Spring = 16;
constexpr float VelocitySmoothing = 25;
constexpr float RestingSpeed = 12;

} // namespace

void ScrollView::Reveal(const RectTransform& target) {
    const Appearance view = Rect().OnScreen();
    const Box2 area = target.OnScreen().Area;
    // Zero on an axis where the target already lies inside the view. A target 30 pixels below the
    // lower edge gives 30 upwards, which the scale then turns into design units.
    const Vector2 move =
        glm::max(view.Area.Min - area.Min, Vector2(0)) + glm::min(view.Area.Max - area.Max, Vector2(0));
    _velocity = {0, 0};
    MoveTo(Clamped(_content.AnchoredPosition() + move / view.Scale * _axes));
}

void ScrollView::OnEnable() {
    TouchBlocker::OnEnable();
    // Content that has shrunk may now lie beyond an end, and coasting brings it back.
    ListenWhileEnabled(_content.Refitted, [this] { Wake(); });
}

void ScrollView::OnDisable() {
    _coasting.Reset();
    _dragged.reset();
    _velocity = {0, 0};
    TouchBlocker::OnDisable();
}

bool ScrollView::CanScroll(Vector2 direction) const {
    const int axis = std::abs(direction.x) > std::abs(direction.y) ? 0 : 1;
    return _axes[axis] != 0 && _content.Size()[axis] > Rect().Size()[axis];
}

void ScrollView::BeginDrag() {
    _coasting.Reset();
    _velocity = {0, 0};
    const Vector2 position = _content.AnchoredPosition();
    // Undoes the damping in Drag, so that content caught beyond an end does not jump: 35 beyond
    // becomes 100, which Drag shows at 35 again.
    _dragged = Clamped(position) + (position - Clamped(position)) / Stretch;
}

void ScrollView::Drag(Vector2 move, float seconds) {
    if (!_dragged) {
        return;
    }
    move = move / Rect().OnScreen().Scale * _axes;
    *_dragged += move;
    if (seconds > 0) {
        // Smooths out uneven steps, whatever their length: after 1/60 second about a third of the
        // new speed is taken over.
        _velocity = glm::mix(move / seconds, _velocity, std::exp(-VelocitySmoothing * seconds));
    }
    MoveTo(glm::mix(Clamped(*_dragged), *_dragged, Stretch));
}

void ScrollView::EndDrag() {
    _dragged.reset();
    Wake();
}

void ScrollView::TurnWheel(float steps) {
    _velocity = {0, 0};
    const Vector2 direction = IsVertical() ? Vector2(0, -1) : Vector2(_axes.x, 0);
    MoveTo(Clamped(_content.AnchoredPosition() + direction * steps * WheelStep));
}

Vector2 ScrollView::Clamped(Vector2 position) const {
    // Content 1000 high in a view of 600 may move from 0 to 400; content that is smaller than the
    // view stays at 0.
    const Vector2 hidden = glm::max(_content.Size() - Rect().Size(), Vector2(0));
    return glm::clamp(position, Vector2(-hidden.x, 0), Vector2(0, hidden.y));
}

void ScrollView::MoveTo(Vector2 position) {
    _content.SetAnchoredPosition(position);
    Scrolled.Raise();
}

void ScrollView::Wake() {
    // EndDrag has to clear _dragged before calling this, or nothing would start.
    if (!_dragged && !_coasting.IsListening() && IsActiveAndEnabled()) {
        _coasting = FrameSteps::Current().Animation.Subscribe([this](float seconds) { Coast(seconds); });
    }
}

void ScrollView::Coast(float seconds) {
    const Vector2 position = _content.AnchoredPosition() + _velocity * _axes * seconds;
    const Vector2 inside = Clamped(position);
    const Vector2 beyond = (position - inside) * std::exp(-Spring * seconds);
    // Beyond an end the speed dies much faster, so the spring wins over the fling.
    _velocity *= std::exp(-(position == inside ? Friction : 2 * Spring) * seconds);
    const bool isAtRest = glm::length(_velocity) < RestingSpeed && glm::length(beyond) < 0.5F;
    if (isAtRest) {
        _velocity = {0, 0};
        _coasting.Reset();
    }
    MoveTo(isAtRest ? inside : inside + beyond);
}

} // namespace Engine
