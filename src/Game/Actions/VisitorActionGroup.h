#pragma once

#include "Engine/Core/Math.h"
#include "Game/Delegates.h"
#include "Zelt/Common/Capabilities.h"

#include <deque>

namespace Game::Actions {

/// One visitor's walk to one point.
class VisitorMoveAction final : public Zelt::Common::ICompletable<VisitorMoveAction> {
public:
    void Set(Game::Visitor& visitor, Engine::Vector3 target);
    Game::Visitor& Visitor() const { return *_visitor; }

private:
    Game::Visitor* _visitor = nullptr;
    Engine::Subscription _waiting;
};

/// Walks any number of visitors at once, and uses its actions again.
class VisitorActionGroup {
public:
    void Add(Visitor& visitor, Engine::Vector3 target) { GetAction().Set(visitor, target); }
    /// The action that has been idle longest, or a new one. It is the group's again once it has completed.
    VisitorMoveAction& GetAction();

    /// The visitor has arrived.
    Engine::Event<Visitor&> VisitorFreed;

private:
    std::deque<VisitorMoveAction> _actions;
    std::deque<VisitorMoveAction*> _freeActions;
    Engine::Subscription _following;
};

} // namespace Game::Actions
