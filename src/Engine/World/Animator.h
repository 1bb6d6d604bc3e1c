#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"
#include "Engine/Storage/Record.h"

#include <string_view>
#include <vector>

namespace Engine {

class MeshView;
class Pose;

struct AnimationTrack {
    static constexpr std::string_view OptionalKeys[] = {"Part", "Rest", "Swing", "Bob", "PerSecond", "Phase"};

    /// The whole figure if empty.
    std::string Part;
    Vector3 Rest{0};
    Vector3 Swing{0};
    float Bob = 0;
    float PerSecond = 1;
    float Phase = 0;
};
BOOST_DESCRIBE_STRUCT(AnimationTrack, (), (Part, Rest, Swing, Bob, PerSecond, Phase))

/// One of the clips of a controller in content/Animations.
struct AnimationClip {
    static constexpr std::string_view OptionalKeys[] = {"When"};

    std::string When;
    std::vector<AnimationTrack> Tracks;
};
BOOST_DESCRIBE_STRUCT(AnimationClip, (), (When, Tracks))

/// Swings the parts of a figure. Of its controller's clips it plays the first whose parameter is set, or that needs
/// none; content/Animations/README.md has the format. A pose is worked out only when the figure is drawn.
///
/// While it is disabled, the figure holds the clip's rest pose: it stands or sits, but keeps still.
class Animator final : public Component {
public:
    struct Setup {
        MeshView& Figure;
        /// A resource path.
        std::string_view Controller;
    };
    explicit Animator(Setup setup);

    /// All are false at first. A name that no clip asks for is an Error.
    void SetBool(std::string_view parameter, bool value);

    /// 1 plays the clips as they are written.
    void SetSpeed(float speed) { _speed = speed; }

private:
    void OnCreate() override;
    std::size_t ClipOf(std::string_view parameter) const;
    const AnimationClip* WantedClip() const;
    void Apply(Pose& pose);

    MeshView& _figure;
    const std::vector<AnimationClip>& _clips;
    /// For each clip.
    std::vector<bool> _isSet;
    float _speed = 1;
    /// Keeps neighbours from moving in step.
    double _headStart = 0;

    /// As last drawn.
    const AnimationClip* _playing = nullptr;
    const AnimationClip* _fading = nullptr;
    double _fadeStart = 0;
    double _changedAt = 0;
};

} // namespace Engine
