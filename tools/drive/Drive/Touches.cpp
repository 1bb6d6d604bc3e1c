// The driver's fingers.

#include "Drive/Driver.h"
#include "Drive/TapTargets.h"
#include "Engine/Core/Error.h"
#include "Engine/Input/Input.h"

#include <algorithm>
#include <cmath>

namespace Drive {

using Engine::Input;
using Engine::Vector2;

namespace {

constexpr int GestureFrames = 12;
/// The gap between a pinch's fingers as they come down, as a share of the screen's short side.
constexpr float PinchGap = 0.4F;

} // namespace

std::vector<std::string> Driver::List() {
    std::vector<std::string> paths;
    for (const Engine::Object* target : ReachableTargets()) {
        paths.push_back(target->Path());
    }
    return paths;
}

bool Driver::CanTap(std::string_view path) {
    return std::ranges::count(List(), path) > 0;
}

void Driver::Tap(std::string_view path) {
    // Of namesakes, the one that List told of.
    const std::vector<Engine::Object*> reachable = ReachableTargets();
    const auto listed = std::ranges::find(reachable, path, &Engine::Object::Path);
    Tap(listed != reachable.end() ? **listed : Find(path));
}

void Driver::Tap(const Engine::Object& target) {
    // The finger rests before it lifts, so that the camera does not glide on.
    constexpr int mostDrags = 30;
    constexpr int restingFrames = 20;
    for (int drags = 0; drags < mostDrags; ++drags) {
        const auto way = DragTowards(target);
        if (!way) {
            break;
        }
        const Stroke stroke{(_options.Size - *way) / 2.0F, (_options.Size + *way) / 2.0F};
        Gesture({&stroke, 1}, restingFrames);
    }
    Touch(Flipped(AimAt(target)));
}

void Driver::Touch(Vector2 pixel) {
    Input::Current().Press(0, Flipped(pixel));
    Frame();
    Input::Current().Release(0, Flipped(pixel));
    Frame();
}

void Driver::Drag(Vector2 from, Vector2 to) {
    const Stroke stroke{Flipped(from), Flipped(to)};
    Gesture({&stroke, 1});
}

void Driver::Zoom(float factor) {
    if (factor <= 0) {
        throw Engine::Error("A zoom factor must be above zero");
    }
    const Vector2 middle = _options.Size / 2.0F;
    // The fingers come down near the middle whatever the factor, as further out they might land on a button.
    const Vector2 from{0, std::min(middle.x, middle.y) * PinchGap};
    const Vector2 to = from * factor;
    const Stroke strokes[] = {{middle + from, middle + to}, {middle - from, middle - to}};
    Gesture(strokes);
}

void Driver::Back() {
    Input::Current().PressBack();
    Frame();
}

Vector2 Driver::Flipped(Vector2 pixel) const {
    return {pixel.x, _options.Size.y - pixel.y};
}

void Driver::Gesture(std::span<const Stroke> strokes, int restingFrames) {
    const auto moveTo = [&](void (Input::*report)(int, Vector2), float share) {
        for (int finger = 0; const Stroke& stroke : strokes) {
            (Input::Current().*report)(finger++, stroke.From + (stroke.To - stroke.From) * share);
        }
        Frame();
    };
    moveTo(&Input::Press, 0);
    for (int frame = 1; frame <= GestureFrames + restingFrames; ++frame) {
        moveTo(&Input::Move, std::min(static_cast<float>(frame) / GestureFrames, 1.0F));
    }
    moveTo(&Input::Release, 1);
}

} // namespace Drive
