/*
 * Routes each frame's touches and wheel steps to the controls and scroll views under them. Route
 * passes a new touch to Begin, which may make it the grip, the one touch that is followed; Follow
 * then presses, drags or clicks until that touch is over. A grip starts out holding a control, if
 * a usable one was hit, and loses it once a drag starts or a second finger lands. Hit tests bring
 * the layout up to date first and search the trees in the reverse of the drawing order.
 */
#include "Engine/Interface/EventSystem.h"

#include "Engine/Core/Statics.h"
#include "Engine/Input/Input.h"
#include "Engine/Interface/Canvas.h"
#include "Engine/Interface/ScrollView.h"
#include "Engine/Scene/Object.h"

#include <algorithm>
#include <array>

namespace Engine {

namespace {

/// In design units.
constexpr float DragThreshold = 22;

// Searches children from last to first and before the rectangle itself, so what is drawn last is
// hit first. Only the clip ends a branch early; a child may reach out of its parent's area and
// still be hit. Alpha plays no part here.
Object* HitIn(const RectTransform& rect, const Appearance& parent, Vector2 position) {
    const Appearance view = rect.Within(parent);
    if (view.Clip && !view.Clip->Contains(position)) {
        return nullptr;
    }
    const auto& children = rect.Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (Object* hit = HitIn(**child, view, position)) {
            return hit;
        }
    }
    const bool isHit = view.Area.Contains(position) && std::ranges::any_of(rect.Elements(), &Element::TakesTouches);
    return isHit ? &rect.Owner() : nullptr;
}

bool IsUsable(const Control* control) {
    return control != nullptr && control->IsInteractable() && control->IsActiveAndEnabled();
}

/// The nearest one at or above the object.
ScrollView* ScrollViewAround(const Object* object) {
    // The object itself counts, so callers that want the next view further out pass a parent.
    // Disabled views are passed over.
    for (; object != nullptr; object = object->Parent()) {
        if (auto* view = object->Find<ScrollView>(); view != nullptr && view->IsActiveAndEnabled()) {
            return view;
        }
    }
    return nullptr;
}

void CollectReachable(const RectTransform& rect, std::vector<Object*>& reachable) {
    Object& object = rect.Owner();
    if (IsUsable(object.Find<Control>())) {
        const auto point = EventSystem::TouchPoint(object);
        // TouchPoint may settle for a point on a child, so the hit is compared again: a control
        // entirely covered by a child that takes touches is left out.
        if (point && EventSystem::HitTest(*point) == &object) {
            reachable.push_back(&object);
        }
    }
    for (const RectTransform* child : rect.Children()) {
        CollectReachable(*child, reachable);
    }
}

} // namespace

EventSystem::EventSystem()
    : _inputStep(FrameSteps::Current().Input.Subscribe([this](float seconds) { Route(seconds); })) {}

EventSystem& EventSystem::Current() {
    return Static<EventSystem>();
}

Object* EventSystem::HitTest(Vector2 position) {
    Canvases::Current().UpdateLayout();
    const auto& canvases = Canvases::Current().All();
    // The list runs from back to front, so the search starts at its end.
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        if (Object* hit = HitIn((*canvas)->Rect(), Appearance::OfScreen(), position)) {
            return hit;
        }
    }
    return nullptr;
}

bool EventSystem::IsPointerOverInterface(int touchId) const {
    return std::ranges::count(_touchesOnInterface, touchId) > 0;
}

std::optional<Vector2> EventSystem::TouchPoint(const Object& object) {
    const auto* rect = object.Find<RectTransform>();
    if (rect == nullptr || !object.IsActiveInHierarchy()) {
        return std::nullopt;
    }
    // The area below is read from the layout, so the layout has to be current before it.
    Canvases::Current().UpdateLayout();
    const Box2 area = rect->OnScreen().Area;
    const Box2 screen = Appearance::OfScreen().Area;
    // Nine points are tried, the centre first. For an area from (100, 200) that is 200 wide and
    // 100 high, they start with (200, 250), (270, 250) and (130, 250). A hit on the object itself
    // ends the search; the first hit on something within it is kept as second best.
    constexpr std::array shares{0.5F, 0.85F, 0.15F};
    std::optional<Vector2> onChild;
    for (const float y : shares) {
        for (const float x : shares) {
            const Vector2 point = area.Min + area.Size() * Vector2(x, y);
            const Object* hit = screen.Contains(point) ? HitTest(point) : nullptr;
            if (hit == &object) {
                return point;
            }
            if (!onChild && hit != nullptr && hit->IsWithin(object)) {
                onChild = point;
            }
        }
    }
    return onChild;
}

std::vector<Object*> EventSystem::Reachable() {
    Canvases::Current().UpdateLayout();
    std::vector<Object*> reachable;
    for (const Canvas* canvas : Canvases::Current().All()) {
        CollectReachable(canvas->Rect(), reachable);
    }
    return reachable;
}

void EventSystem::ScrollIntoView(const Object& object) {
    const auto* rect = object.Find<RectTransform>();
    if (rect == nullptr) {
        return;
    }
    Canvases::Current().UpdateLayout();
    // Works from the innermost view outwards. It starts at the parent, so a view is not asked to
    // reveal itself.
    for (auto* view = ScrollViewAround(object.Parent()); view != nullptr;
         view = ScrollViewAround(view->Owner().Parent())) {
        view->Reveal(*rect);
    }
}

void EventSystem::Route(float seconds) {
    const Input& input = Input::Current();
    // The ids are kept until a frame without touches, so a touch can still be looked up in the
    // frame in which it ends.
    if (input.Touches().empty()) {
        _touchesOnInterface.clear();
    }
    for (const Touch& touch : input.Touches()) {
        if (touch.Phase == TouchPhase::Began) {
            Begin(touch);
        }
        // A touch gripped by Begin just above is followed in the same frame, so a control shows as
        // pressed at once.
        if (_grip && _grip->TouchId == touch.Id) {
            Follow(touch, seconds);
        }
    }
    if (input.WheelSteps() != 0 && !_grip) {
        if (ScrollView* view = ScrollViewAround(HitTest(input.WheelPosition()))) {
            view->TurnWheel(input.WheelSteps());
        }
    }
}

void EventSystem::Begin(const Touch& touch) {
    Object* hit = HitTest(touch.Position);
    // An id may come back for a new touch, and its old entry must not speak for it.
    std::erase(_touchesOnInterface, touch.Id);
    if (hit != nullptr) {
        _touchesOnInterface.push_back(touch.Id);
    }
    if (_grip) {
        // A second finger makes a pinch of it, and a pinch is no tap.
        if (Control* control = std::exchange(_grip->Held, {}).Get()) {
            control->SetPressed(false);
        }
        return;
    }
    _selection = {};
    // With a finger already down on the world, a second one that lands on a button presses
    // nothing. A finger that lifts in this very frame does not count.
    const bool isAlone = std::ranges::none_of(
        Input::Current().Touches(), [&touch](const Touch& other) { return other.Id != touch.Id && !other.IsOver(); });
    if (hit == nullptr || !isAlone) {
        return;
    }
    // Made even when no usable control was hit, so a drag can start on anything that takes
    // touches.
    _grip = Grip{.TouchId = touch.Id, .Hit = hit};
    if (ScrollView* view = ScrollViewAround(hit)) {
        view->_velocity = {0, 0};
    }
    if (auto* control = hit->Find<Control>(); IsUsable(control)) {
        // Held and the selection are set before the event, so its handlers find them in place.
        _grip->Held = control;
        _selection = hit;
        Pressed.Raise(*control);
    }
}

void EventSystem::Follow(const Touch& touch, float seconds) {
    // Comes before the click: a quick swipe that crosses the threshold in its last frame becomes a
    // drag, if a view can scroll that way, and clicks nothing.
    TryBeginDrag(touch);
    // The handlers below work from this copy, because the grip is already gone when a touch ends.
    const Grip grip = *_grip;
    if (touch.IsOver()) {
        _grip.reset();
    }
    if (ScrollView* view = grip.Dragged.Get()) {
        view->Drag(touch.Delta, seconds);
        if (touch.IsOver()) {
            view->EndDrag();
        }
    }
    if (Control* control = grip.Held.Get()) {
        // Sliding off a button releases it but keeps it held, so sliding back presses it again. A
        // control that follows the touch needs no hit.
        const bool isHeld = IsUsable(control) && touch.Phase != TouchPhase::Canceled &&
                            (control->FollowsTouch() || HitTest(touch.Position) == &control->Owner());
        control->SetPressed(isHeld && !touch.IsOver());
        if (isHeld) {
            control->OnHeld(touch.Position);
        }
        if (isHeld && touch.IsOver()) {
            control->OnClick();
        }
    }
}

void EventSystem::TryBeginDrag(const Touch& touch) {
    const Vector2 move = touch.Position - touch.StartPosition;
    // The distance is measured from where the touch began, not from the last frame. At a scale of
    // 1.5 the threshold is 33 pixels.
    if (_grip->Dragged || (_grip->Held && _grip->Held->FollowsTouch()) ||
        glm::length(move) < DragThreshold * Canvas::Scale()) {
        return;
    }
    ScrollView* view = ScrollViewAround(_grip->Hit.Get());
    // A view that cannot scroll this way leaves the move to the next one around it. If none can,
    // the control stays held and the next frame tries again.
    while (view != nullptr && !view->CanScroll(move)) {
        view = ScrollViewAround(view->Owner().Parent());
    }
    if (view == nullptr) {
        return;
    }
    // Without this, lifting the finger after a scroll could still click the control.
    if (Control* control = std::exchange(_grip->Held, {}).Get()) {
        control->SetPressed(false);
    }
    _grip->Dragged = view;
    view->BeginDrag();
}

} // namespace Engine
