/*
 * Builds tweens from timed tracks and plays them. Delayed, Then, With and OnComplete shift and
 * merge tracks into one flat list, each giving up the tween it is called on. TweenPlayer::Advance
 * then moves every playing tween on by the seconds it is given, and ApplyTracks turns the elapsed
 * time into a share for each track that is under way or has just ended.
 */
#include "Engine/Timing/Tween.h"

#include "Engine/Core/Statics.h"
#include "Engine/Scene/Object.h"

#include <glm/ext/quaternion_common.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {

float Eased(Ease ease, float share) {
    const float left = 1 - share;
    switch (ease) {
    case Ease::Linear:
        break;
    case Ease::InQuad:
        return share * share;
    case Ease::OutQuad:
        return 1 - left * left;
    case Ease::InOutQuad:
        // The halves meet at 0.5. A share of 0.75 gives 1 - 2 * 0.0625 = 0.875.
        return share < 0.5F ? 2 * share * share : 1 - 2 * left * left;
    case Ease::InOutSine:
        return (1 - std::cos(share * std::numbers::pi_v<float>)) / 2;
    case Ease::OutBack:
        constexpr float overshoot = 1.70158F;
        // Goes beyond 1 and comes back: a share of 0.5 gives about 1.088, while 0 and 1 give 0 and
        // 1. A step must bear shares above 1.
        return 1 - left * left * ((overshoot + 1) * left - overshoot);
    }
    return share;
}

Quaternion Mix(Quaternion from, Quaternion to, float share) {
    return glm::slerp(from, to, share);
}

Tween::Tween(Lifetime* target, float seconds, Step step) : _seconds(std::max(seconds, 0.0F)) {
    _tracks.push_back({.Target = target, .Seconds = _seconds, .Apply = std::move(step)});
}

Tween Tween::Move(Object& target, Vector3 worldPosition, float seconds) {
    return To(target, &Object::Position, &Object::SetPosition, worldPosition, seconds);
}

Tween Tween::MoveLocal(Object& target, Vector3 localPosition, float seconds) {
    return To(target, &Object::LocalPosition, &Object::SetLocalPosition, localPosition, seconds);
}

Tween Tween::Rotate(Object& target, Quaternion worldRotation, float seconds) {
    return To(target, &Object::Rotation, &Object::SetRotation, worldRotation, seconds);
}

Tween Tween::Scale(Object& target, Vector3 localScale, float seconds) {
    return To(target, &Object::LocalScale, &Object::SetLocalScale, localScale, seconds);
}

Tween Tween::Scale(Object& target, float localScale, float seconds) {
    return Scale(target, Vector3(localScale), seconds);
}

Tween Tween::Wait(float seconds) {
    // Has no target and changes nothing, but its length counts when tweens are joined.
    return {nullptr, seconds, [](float, bool) {}};
}

Tween Tween::Eased(Ease ease) && {
    // Overrides the easing of every track gathered so far; tracks joined later keep their own.
    for (Track& track : _tracks) {
        track.Easing = ease;
    }
    return std::move(*this);
}

Tween Tween::Delayed(float seconds) && {
    for (Track& track : _tracks) {
        track.Start += seconds;
    }
    _seconds += seconds;
    return std::move(*this);
}

Tween Tween::Then(Tween next) && {
    // A tween of 0.5 seconds followed by one of 0.3 starts the second at 0.5 and lasts 0.8.
    const float end = _seconds;
    return std::move(*this).With(std::move(next).Delayed(end));
}

Tween Tween::With(Tween other) && {
    // Only the tracks and the length are taken over. Whether the result loops depends on this
    // tween alone.
    std::ranges::move(other._tracks, std::back_inserter(_tracks));
    _seconds = std::max(_seconds, other._seconds);
    return std::move(*this);
}

Tween Tween::OnComplete(std::function<void()> callback) && {
    if (!callback) {
        return std::move(*this);
    }
    // The callback is a track of no length at the current end, so tweens joined by a later Then
    // start after it. In a looped tween it is called in each round that is played to its end.
    return std::move(*this).Then({nullptr, 0, [callback = std::move(callback)](float, bool) { callback(); }});
}

Tween Tween::Looped() && {
    _isLooped = true;
    return std::move(*this);
}

class TweenPlayer::Playing final : public Job {
public:
    explicit Playing(Tween tween) : _tween(std::move(tween)) {}

    bool IsRunning() const override { return _isRunning; }
    void Stop() override { _isRunning = false; }

    void Advance(float seconds) {
        const float before = _elapsed;
        // Before the first step the elapsed time is -1. It counts as 0 here, but `before` keeps
        // the -1, so that tracks starting at 0 are seen to begin.
        _elapsed = std::max(before, 0.0F) + seconds;
        ApplyTracks(before);
        if (!HasReached(_elapsed, _tween._seconds)) {
            return;
        }
        if (!_tween._isLooped) {
            Stop();
            return;
        }
        // Carries the excess into the next round: 0.52 of 0.5 seconds goes on at 0.02. The maximum
        // catches a round that ended a little early through the tolerance. A tween of no length
        // starts over in the next step, which also avoids a remainder by zero.
        _elapsed =
            _tween._seconds > 0 ? std::fmod(std::max(_elapsed - _tween._seconds, 0.0F), _tween._seconds) : NotBegun;
        ApplyTracks(NotBegun);
    }

private:
    static constexpr float NotBegun = -1;

    /// Frame times are floats, so twelve sixtieths may fall just short of 0.2.
    static bool HasReached(float elapsed, float moment) { return elapsed >= moment - 1e-5F; }

    void ApplyTracks(float before) {
        for (Tween::Track& track : _tween._tracks) {
            const float end = track.Start + track.Seconds;
            // Skips tracks that have not begun or had already ended before this step, and all the
            // rest once a step has stopped the tween.
            if (!_isRunning || !HasReached(_elapsed, track.Start) || HasReached(before, end)) {
                continue;
            }
            // A track that has ended gets exactly 1, however far the frame overshot. One of no
            // length ends as it starts, so it does not reach the division.
            const float share = HasReached(_elapsed, end)
                                    ? 1
                                    : Eased(track.Easing, std::max(_elapsed - track.Start, 0.0F) / track.Seconds);
            // The flag is true on a track's first call in a round.
            track.Apply(share, !HasReached(before, track.Start));
        }
    }

    Tween _tween;
    float _elapsed = NotBegun;
    bool _isRunning = true;
};

TweenPlayer& TweenPlayer::Current() {
    return Static<TweenPlayer>();
}

JobHandle TweenPlayer::Play(Lifetime& owner, Tween tween) {
    // Gathered before the tween is moved away below.
    std::vector<Lifetime*> targets;
    for (const Tween::Track& track : tween._tracks) {
        if (track.Target != nullptr) {
            targets.push_back(track.Target);
        }
    }
    const auto& playing = _playing.emplace_back(std::make_shared<Playing>(std::move(tween)));
    owner.Bind(playing, Lifetime::Role::Owner);
    for (Lifetime* target : targets) {
        target->Bind(playing, Lifetime::Role::TweenTarget);
    }
    return JobHandle(playing);
}

void TweenPlayer::Advance(float seconds) {
    // By index: a callback may start a tween, which first moves in the next frame.
    for (std::size_t i = 0, count = _playing.size(); i < count; ++i) {
        _playing[i]->Advance(seconds);
    }
    // Removal waits for the end of the loop, so that its indices hold.
    std::erase_if(_playing, [](const auto& playing) { return !playing->IsRunning(); });
}

} // namespace Engine
