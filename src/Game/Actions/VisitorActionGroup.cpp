/*
 * Lends out move actions for visitors' walks: when a visitor stops, its action joins the free
 * queue first, and then VisitorFreed passes the visitor on.
 */
#include "Game/Actions/VisitorActionGroup.h"

#include "Game/Visitors/Visitor.h"

namespace Game::Actions {

void VisitorMoveAction::Set(Game::Visitor& visitor, Engine::Vector3 target) {
    _visitor = &visitor;
    _waiting = visitor.Movement().Stopped.Subscribe([this] {
        // Dropped first, because a listener of Completed may send this same action on a new walk,
        // and a later reset would cancel that wait.
        _waiting.Reset();
        Completed.Raise(*this);
    });
    visitor.Movement().Move(target);
}

VisitorMoveAction& VisitorActionGroup::GetAction() {
    if (!_freeActions.empty()) {
        VisitorMoveAction& idle = *_freeActions.front();
        _freeActions.pop_front();
        return idle;
    }
    VisitorMoveAction& made = _actions.emplace_back();
    _following += made.Completed.Subscribe([this](VisitorMoveAction& action) {
        _freeActions.push_back(&action);
        VisitorFreed.Raise(action.Visitor());
    });
    return made;
}

} // namespace Game::Actions
