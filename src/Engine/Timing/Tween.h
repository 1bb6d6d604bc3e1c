#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Lifetime.h"
#include "Engine/Core/Math.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace Engine {

class Object;

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InOutSine, OutBack };

/// Maps the share of the time that has passed to the share of the way.
float Eased(Ease ease, float share);

template <class T>
T Mix(T from, T to, float share) {
    return from * (1 - share) + to * share;
}

Quaternion Mix(Quaternion from, Quaternion to, float share);

/// A plan of changes over time. Nothing happens until it is played:
///
///     Play(Tween::Scale(panel, 1.05F, 0.15F).Then(Tween::Scale(panel, 1, 0.045F)).OnComplete(done));
///
/// Each change starts from the value it finds when its turn comes. The default easing is out-quadratic.
class [[nodiscard]] Tween {
public:
    /// Takes a value of the target to `end`. The getter and the setter are called with the target first, so member
    /// functions serve: `Tween::To(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, 1, 0.2F)`.
    template <class Target, class Get, class Set, class T = std::decay_t<std::invoke_result_t<Get&, Target&>>>
    static Tween To(Target& target, Get get, Set set, std::type_identity_t<T> end, float seconds) {
        return {&target, seconds, [&target, get, set, end, start = end](float share, bool isFirst) mutable {
                    if (isFirst) {
                        start = std::invoke(get, target);
                    }
                    std::invoke(set, target, share == 1 ? end : Mix(start, end, share));
                }};
    }

    static Tween Move(Object& target, Vector3 worldPosition, float seconds);
    static Tween MoveLocal(Object& target, Vector3 localPosition, float seconds);
    static Tween Rotate(Object& target, Quaternion worldRotation, float seconds);
    static Tween Scale(Object& target, Vector3 localScale, float seconds);
    static Tween Scale(Object& target, float localScale, float seconds);
    /// Changes nothing for that long.
    static Tween Wait(float seconds);

    /// Applies to every change so far.
    Tween Eased(Ease ease) &&;
    Tween Delayed(float seconds) &&;
    /// The other begins when this has ended.
    Tween Then(Tween next) &&;
    /// The other begins when this begins.
    Tween With(Tween other) &&;
    /// Called when all so far has ended; never if the tween is stopped before. An empty callback is allowed.
    Tween OnComplete(std::function<void()> callback) &&;
    /// The whole plan starts over until it is stopped.
    Tween Looped() &&;

private:
    friend class TweenPlayer;
    using Step = std::function<void(float share, bool isFirst)>;

    struct Track {
        Lifetime* Target = nullptr;
        float Start = 0;
        float Seconds = 0;
        Step Apply;
        Ease Easing = Ease::OutQuad;
    };

    Tween(Lifetime* target, float seconds, Step step);

    std::vector<Track> _tracks;
    float _seconds;
    bool _isLooped = false;
};

/// Advances the playing tweens once a frame, in the order they were started.
class TweenPlayer {
public:
    static TweenPlayer& Current();

    /// The tween ends with its owner or with any of its targets, but not when they are merely inactive.
    JobHandle Play(Lifetime& owner, Tween tween);
    void Advance(float seconds);

private:
    class Playing;
    std::vector<std::shared_ptr<Playing>> _playing;
};

} // namespace Engine
