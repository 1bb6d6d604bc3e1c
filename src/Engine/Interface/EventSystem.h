#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Lifetime.h"
#include "Engine/Core/Math.h"

#include <optional>
#include <vector>

namespace Engine {

class Control;
class Object;
class ScrollView;
struct Touch;

/// Hands touches and the wheel to the interface, at the start of each frame. It follows one touch at a time, so two
/// buttons are never clicked together, and a touch that another finger joins, or that joins one, clicks nothing: that
/// is a pinch. Positions are pixels from the bottom left of the screen.
class EventSystem : Pinned {
public:
    EventSystem();
    static EventSystem& Current();

    /// The frontmost object that would take a touch there; null where the touch would reach the world.
    static Object* HitTest(Vector2 position);
    static bool IsOverInterface(Vector2 position) { return HitTest(position) != nullptr; }
    /// Whether this touch began on the interface. It holds up to and in the frame in which the touch is over.
    bool IsPointerOverInterface(int touchId) const;
    /// The object of the control that the latest touch began on; null if it began elsewhere.
    Object* CurrentSelection() const { return _selection.Get(); }

    /// A point at which a touch would reach the object or something within it.
    static std::optional<Vector2> TouchPoint(const Object& object);
    /// The objects of the interactable controls that a touch would reach right now, from back to front.
    static std::vector<Object*> Reachable();
    /// Has each scroll view above the object show it, as far as the player could.
    static void ScrollIntoView(const Object& object);

    /// A touch began on an interactable control.
    Event<Control&> Pressed;

private:
    /// The touch that is being followed.
    struct Grip {
        int TouchId = 0;
        Weak<Object> Hit;
        Weak<Control> Held;
        Weak<ScrollView> Dragged;
    };

    void Route(float seconds);
    void Begin(const Touch& touch);
    void Follow(const Touch& touch, float seconds);
    void TryBeginDrag(const Touch& touch);

    std::optional<Grip> _grip;
    std::vector<int> _touchesOnInterface;
    Weak<Object> _selection;
    Subscription _inputStep;
};

} // namespace Engine
