#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"
#include "Game/Delegates.h"

namespace Engine {
class NavAgent;
class Transform;
} // namespace Engine

namespace Game::Visitors::Common {

/// Walks, turns and places a visitor. A place listens to its events only while it directs that visitor.
class VisitorMovement final : public Engine::Component {
public:
    struct Setup {
        /// Each visitor keeps a speed of its own, up to 1 m/s off the agent's.
        Engine::NavAgent& Agent;
    };
    explicit VisitorMovement(Setup setup) : _agent(setup.Agent) {}

    Engine::NavAgent& Agent() const { return _agent; }

    /// Replaces the walk under way, which then never raises Stopped.
    void Move(Engine::Vector3 target);
    /// Ends the walk and the turn where they are, silently.
    void Stop();
    /// Turns in half a second.
    void Rotate(Engine::Quaternion rotation);

    /// Puts the visitor there at once. With its agent off it is seated, until it is placed again or walks off.
    void SetPosition(const Engine::Transform& target, bool isAgentEnable);
    VisitorMovement& SetPosition(Engine::Vector3 position);
    void SetRotation(Engine::Quaternion rotation);

    Engine::Event<Visitor&> Moved;
    /// It has arrived.
    Engine::Event<Visitor&> Stopped;
    /// It has turned.
    Engine::Event<Visitor&> ActionCompleted;
    /// It has sat down (true) or got up. Also carries where it was just before.
    Engine::Event<bool, Engine::Vector3> SeatedChanged;

private:
    void OnCreate() override;
    Engine::Task<void> WaitForDestination();

    Engine::NavAgent& _agent;
    Visitor* _visitor = nullptr;
    Engine::JobHandle _walk;
    Engine::JobHandle _turn;
};

/// Walks a visitor to a spot and turns it there.
class VisitorApproach {
public:
    void Begin(Visitor& visitor, Engine::Vector3 position, Engine::Quaternion rotation);
    void Begin(Visitor& visitor, const Engine::Transform& spot);
    /// Stops the visitor where it is.
    void Cancel(Visitor& visitor);

    /// A handler may destroy the approach.
    Engine::Event<> Completed;

private:
    Engine::Subscription _waiting;
};

} // namespace Game::Visitors::Common
