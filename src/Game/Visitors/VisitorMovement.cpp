/*
 * Walks, turns and seats a visitor, and reports each step through events. An enabled agent means
 * that the visitor stands, a disabled one that it sits. An approach chains the steps: walk, wait
 * for Stopped, turn, wait for ActionCompleted, then raise Completed.
 */
#include "Game/Visitors/VisitorMovement.h"

#include "Engine/Core/Random.h"
#include "Engine/Navigation/NavAgent.h"
#include "Engine/Scene/Object.h"
#include "Engine/Timing/Routine.h"
#include "Engine/Timing/Tween.h"
#include "Game/Visitors/Visitor.h"

namespace Game::Visitors::Common {

namespace {

constexpr float SpeedSpread = 1;
constexpr float TurnSeconds = 0.5F;

} // namespace

void VisitorMovement::OnCreate() {
    _visitor = Owner().Find<Visitor>();
    // An agent set to a speed of 3 gets one between 2 and 4, so that visitors do not walk in step.
    _agent.SetSpeed(Engine::Random::Shared().Range(_agent.Speed() - SpeedSpread, _agent.Speed() + SpeedSpread));
}

void VisitorMovement::Move(Engine::Vector3 target) {
    _walk.Stop();
    if (!_agent.IsEnabled()) {
        // A seated visitor gets up where it is, which also raises SeatedChanged.
        SetPosition(Owner(), true);
    }
    _agent.SetDestination(target);
    _walk = Start(WaitForDestination());
}

Engine::Routine VisitorMovement::WaitForDestination() {
    // Gives the caller of Move time to subscribe before an event is raised.
    co_await Engine::EndOfFrame();
    Moved.Raise(*_visitor);
    // If there is no way to walk, the wait for Arrived is skipped and Stopped still follows.
    if (_agent.IsWalking()) {
        co_await Engine::Raised(_agent.Arrived);
    }
    co_await Engine::NextFrame();
    Stopped.Raise(*_visitor);
}

void VisitorMovement::Stop() {
    // Ends the routine, so a Stopped still to come is not raised.
    _walk.Stop();
    _agent.Stop();
    _turn.Stop();
}

void VisitorMovement::Rotate(Engine::Quaternion rotation) {
    _turn.Stop();
    _turn = Play(
        Engine::Tween::Rotate(Owner(), rotation, TurnSeconds).OnComplete([this] { ActionCompleted.Raise(*_visitor); }));
}

void VisitorMovement::SetPosition(const Engine::Transform& target, bool isAgentEnable) {
    // Both values are read before the lines below change them. Going from standing to seated
    // raises SeatedChanged with true and the old position; from seat to seat raises nothing.
    const bool wasStanding = _agent.IsEnabled();
    const Engine::Vector3 before = Owner().Position();
    _agent.SetEnabled(false);
    SetPosition(target.Position()).SetRotation(target.Rotation());
    _agent.SetEnabled(isAgentEnable);
    if (wasStanding != isAgentEnable) {
        SeatedChanged.Raise(!isAgentEnable, before);
    }
}

VisitorMovement& VisitorMovement::SetPosition(Engine::Vector3 position) {
    Owner().SetPosition(position);
    return *this;
}

void VisitorMovement::SetRotation(Engine::Quaternion rotation) {
    Owner().SetRotation(rotation);
}

void VisitorApproach::Begin(Visitor& visitor, Engine::Vector3 position, Engine::Quaternion rotation) {
    VisitorMovement& movement = visitor.Movement();
    movement.Move(position);
    _waiting = movement.Stopped.Subscribe([this, &movement, rotation] {
        movement.Rotate(rotation);
        _waiting = movement.ActionCompleted.Subscribe([this] {
            // Reset before Completed is raised, so that a listener can begin a new approach
            // without losing its subscription here.
            _waiting.Reset();
            Completed.Raise();
        });
    });
}

void VisitorApproach::Begin(Visitor& visitor, const Engine::Transform& spot) {
    Begin(visitor, spot.Position(), spot.Rotation());
}

void VisitorApproach::Cancel(Visitor& visitor) {
    _waiting.Silence();
    visitor.Movement().Stop();
}

} // namespace Game::Visitors::Common
