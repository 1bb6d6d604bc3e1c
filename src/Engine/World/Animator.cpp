/*
 * Works out a figure's pose from sine waves each time the figure asks for one. SetBool only flips
 * a flag and notes the time; Apply, which runs through the figure's Posing event, picks the clip,
 * notices when it differs from the last one and blends the two by weight.
 */
#include "Engine/World/Animator.h"

#include "Engine/Core/Error.h"
#include "Engine/Drawing/MeshView.h"
#include "Engine/Scene/Object.h"
#include "Engine/Storage/Resources.h"
#include "Engine/Timing/Clock.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {

namespace {

constexpr double FadeSeconds = 0.2;

/// `motion` scales the swings alone, `weight` all of the clip.
void AddClip(Pose& pose, const AnimationClip* clip, double seconds, float motion, float weight) {
    if (clip == nullptr || weight <= 0) {
        return;
    }
    for (const AnimationTrack& track : clip->Tracks) {
        const double cycles = seconds * track.PerSecond + track.Phase;
        // The same wave drives swing and bob. Bob takes its absolute value, so it peaks twice per
        // cycle, at a quarter and at three quarters.
        const float wave = motion * static_cast<float>(std::sin(2 * std::numbers::pi * cycles));
        PartPose& part = track.Part.empty() ? pose.Whole() : pose[track.Part];
        part.Rotation = Quaternion(glm::radians(track.Rest + track.Swing * wave) * weight) * part.Rotation;
        part.Offset.y += track.Bob * std::abs(wave) * weight;
    }
}

} // namespace

Animator::Animator(Setup setup)
    : _figure(setup.Figure),
      _clips(Resources::Current().Load<std::vector<AnimationClip>>(setup.Controller)),
      _isSet(_clips.size()) {}

void Animator::OnCreate() {
    // Made at the same moment, an object at x = 10 runs 17 seconds ahead of one at x = 0. Height
    // makes no difference.
    _headStart = Clock::Current().Seconds() + glm::dot(Owner().Position(), Vector3{1.7F, 0, 1});
    ListenForLife(_figure.Posing, [this](Pose& pose) { Apply(pose); });
}

void Animator::SetBool(std::string_view parameter, bool value) {
    if (const std::size_t clip = ClipOf(parameter); _isSet[clip] != value) {
        _isSet[clip] = value;
        _changedAt = Clock::Current().Seconds();
    }
}

std::size_t Animator::ClipOf(std::string_view parameter) const {
    const auto found = std::ranges::find(_clips, parameter, &AnimationClip::When);
    if (found == _clips.end()) {
        throw Error("No animation of \"{}\" asks for \"{}\"", Owner().Path(), parameter);
    }
    return found - _clips.begin();
}

const AnimationClip* Animator::WantedClip() const {
    for (std::size_t i = 0; i < _clips.size(); ++i) {
        if (_isSet[i] || _clips[i].When.empty()) {
            return &_clips[i];
        }
    }
    return nullptr;
}

void Animator::Apply(Pose& pose) {
    if (const AnimationClip* wanted = WantedClip(); wanted != _playing) {
        _fading = std::exchange(_playing, wanted);
        // Counts from the change of the flag, not from this draw, so a figure that was not drawn
        // meanwhile appears with its fade already over.
        _fadeStart = _changedAt;
    }
    if (!IsEnabled()) {
        AddClip(pose, _playing, 0, 0, 1);
        return;
    }
    const double now = Clock::Current().Seconds();
    const double seconds = now * _speed + _headStart;
    // 0.05 seconds after the change the share is 0.25, so the old clip still weighs 0.75. From 0.2
    // seconds on it is 1, and AddClip skips the old clip for its zero weight.
    const auto share = static_cast<float>(std::min((now - _fadeStart) / FadeSeconds, 1.0));
    AddClip(pose, _fading, seconds, 1, 1 - share);
    AddClip(pose, _playing, seconds, 1, share);
}

} // namespace Engine
