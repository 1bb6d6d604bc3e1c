#pragma once

#include "Engine/Core/Math.h"

#include <span>
#include <vector>

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger, or the mouse with its button down. Positions are pixels from the bottom left of the screen.
struct Touch {
    int Id = 0;
    TouchPhase Phase = TouchPhase::Began;
    Vector2 Position{0};
    Vector2 StartPosition{0};
    /// The move since the previous frame.
    Vector2 Delta{0};

    bool IsOver() const { return Phase == TouchPhase::Ended || Phase == TouchPhase::Canceled; }
};

/// What the player does. The host reports it at any time between frames, and the game sees it from the next frame's
/// start. A touch always begins in one frame and ends in a later one, however quick it was.
class Input {
public:
    static Input& Current();

    /// Oldest first. A touch is listed for the last time in the frame in which it is over.
    std::span<const Touch> Touches() const { return _touches; }
    /// Notches turned since the previous frame; away from the player is positive.
    float WheelSteps() const { return _now.WheelSteps; }
    Vector2 WheelPosition() const { return _now.WheelPosition; }
    bool WasBackPressed() const { return _now.IsBackPressed; }

    void Press(int id, Vector2 position);
    /// Ignored for a touch that is not down.
    void Move(int id, Vector2 position);
    void Release(int id, Vector2 position);
    /// Ends every touch without a tap, as when the window loses the focus.
    void CancelTouches();
    void TurnWheel(float steps, Vector2 position);
    void PressBack() { _next.IsBackPressed = true; }

private:
    friend class Application;

    struct Report {
        int Id;
        TouchPhase Phase;
        Vector2 Position;
    };

    struct Controls {
        float WheelSteps = 0;
        Vector2 WheelPosition{0};
        bool IsBackPressed = false;
    };

    void BeginFrame();
    /// False if the report has to wait for a later frame.
    bool Apply(const Report& report);

    std::vector<Touch> _touches;
    std::vector<Report> _reports;
    Controls _now;
    Controls _next;
};

} // namespace Engine
