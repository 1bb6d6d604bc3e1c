#pragma once

#include "Zelt/Common/Singleton.h"
#include "Zelt/Common/Values/Values.h"

#include <vector>

namespace Engine {
class Animator;
}

namespace Game::Visitors::Common {

class VisitorMovement;

/// A figure whose animation follows the player's setting.
class VisitorAnimation : public Engine::Component {
public:
    /// Switches the animator, and puts its object back in its place unless it was on and stays on.
    void SetActive(bool isActive);

protected:
    explicit VisitorAnimation(Engine::Animator& animator) : _animator(animator) {}

    void OnCreate() override;
    void OnEnable() override;

    Engine::Animator& _animator;
};

/// A visitor, who walks and sits.
class FullVisitorAnimation final : public VisitorAnimation {
public:
    struct Setup {
        const VisitorMovement& Movement;
        /// On a child of the visitor's object.
        Engine::Animator& Animator;
    };
    explicit FullVisitorAnimation(Setup setup) : VisitorAnimation(setup.Animator), _movement(setup.Movement) {}

private:
    void OnCreate() override;
    /// A visitor is put on and off its seat at once; its figure follows smoothly.
    void GlideFrom(Engine::Vector3 position);

    const VisitorMovement& _movement;
};

/// A figure that does not walk.
class SingleVisitorAnimation final : public VisitorAnimation {
public:
    struct Setup {
        /// On an object whose parent stands where the figure does.
        Engine::Animator& Animator;
    };
    explicit SingleVisitorAnimation(Setup setup) : VisitorAnimation(setup.Animator) {}
};

/// Switches all figures' animations with the player's setting.
class VisitorsAnimatorHandler final : public Zelt::Common::SingletonBehaviour<VisitorsAnimatorHandler> {
public:
    /// False until the settings have been loaded.
    bool IsActive() const { return _animatorToggle != nullptr && _animatorToggle->Value(); }
    /// The animation must last as long as the scene.
    void Add(VisitorAnimation& visitorAnimation) { _visitorAnimations.push_back(&visitorAnimation); }

private:
    void OnAwake() override;
    void BindToggle();
    void Apply() const;

    const Zelt::Common::Values::BoolValue* _animatorToggle = nullptr;
    std::vector<VisitorAnimation*> _visitorAnimations;
};

} // namespace Game::Visitors::Common
