/*
 * Queues the host's touch reports and applies them in BeginFrame, so touches stay the same during
 * a frame. Wheel and back input gathers in _next and is swapped into _now there.
 */
#include "Engine/Input/Input.h"

#include "Engine/Core/Statics.h"

#include <algorithm>
#include <utility>

namespace Engine {

Input& Input::Current() {
    return Static<Input>();
}

void Input::Press(int id, Vector2 position) {
    _reports.push_back({id, TouchPhase::Began, position});
}

void Input::Move(int id, Vector2 position) {
    _reports.push_back({id, TouchPhase::Moved, position});
}

void Input::Release(int id, Vector2 position) {
    _reports.push_back({id, TouchPhase::Ended, position});
}

void Input::CancelTouches() {
    // Waiting reports go first, so a press that was not yet applied never becomes a touch.
    _reports.clear();
    for (const Touch& touch : _touches) {
        _reports.push_back({touch.Id, TouchPhase::Canceled, touch.Position});
    }
}

void Input::TurnWheel(float steps, Vector2 position) {
    _next.WheelSteps += steps;
    _next.WheelPosition = position;
}

void Input::BeginFrame() {
    _now = std::exchange(_next, {});
    std::erase_if(_touches, [](const Touch& touch) { return touch.IsOver(); });
    for (Touch& touch : _touches) {
        touch.Phase = TouchPhase::Stationary;
        touch.Delta = {0, 0};
    }
    auto report = _reports.begin();
    // The first report that has to wait holds back all later ones, which keeps their order across
    // touches.
    while (report != _reports.end() && Apply(*report)) {
        ++report;
    }
    _reports.erase(_reports.begin(), report);
}

bool Input::Apply(const Report& report) {
    const auto touch = std::ranges::find(_touches, report.Id, &Touch::Id);
    if (touch == _touches.end()) {
        if (report.Phase == TouchPhase::Began) {
            _touches.push_back({.Id = report.Id, .Position = report.Position, .StartPosition = report.Position});
        }
        return true;
    }
    // A press and release between two frames show as Began now and Ended in the next. A new press
    // with the same id waits until the finished touch is removed.
    if (touch->Phase == TouchPhase::Began || touch->IsOver()) {
        return false;
    }
    touch->Phase = report.Phase == TouchPhase::Began ? TouchPhase::Moved : report.Phase;
    touch->Delta += report.Position - touch->Position;
    touch->Position = report.Position;
    return true;
}

} // namespace Engine
