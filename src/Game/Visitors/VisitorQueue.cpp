/*
 * Keeps visitors in a row of spots, filled from the head. A newcomer takes the spot whose index is
 * the visitor count, so the busy spots must be exactly the first ones when that index is used.
 * Once the head is freed, those behind walk forward, and an arrival at the first spot is passed on
 * as the queue's own event.
 */
#include "Game/Visitors/VisitorQueue.h"

#include "Engine/Scene/Object.h"
#include "Game/Visitors/Visitor.h"

namespace Game::Visitors::Queue {

void VisitorQueuePoint::OnCreate() {
    ListenForLife(_approach.Completed, [this] { Reached.Raise(); });
}

bool VisitorQueuePoint::TryAddVisitor(Game::Visitor& visitor) {
    if (IsBusy()) {
        return false;
    }
    SetBusy(true);
    _visitor = &visitor;
    _approach.Begin(visitor, Owner());
    return true;
}

bool VisitorQueuePoint::TryLoadVisitor(Game::Visitor& visitor) {
    if (IsBusy()) {
        return false;
    }
    visitor.Movement().SetPosition(Owner(), true);
    return TryAddVisitor(visitor);
}

Visitor& VisitorQueuePoint::ToFree() {
    Game::Visitor& visitor = *std::exchange(_visitor, nullptr);
    _approach.Cancel(visitor);
    SetBusy(false);
    return visitor;
}

void VisitorQueue::OnCreate() {
    ListenForLife(_points.front()->Reached, [this] { Reached.Raise(); });
}

bool VisitorQueue::TryJoin(Visitor& visitor, bool (VisitorQueuePoint::*admission)(Visitor&)) {
    if (!IsFree()) {
        return false;
    }
    // During a hand-over the head is empty, and the newcomer must not jump the queue into it.
    MoveUp();
    (_points[_visitorCount]->*admission)(visitor);
    VisitorCountValueChanged.Raise(++_visitorCount);
    return true;
}

void VisitorQueue::ToFree() {
    if (_points.front()->IsBusy()) {
        Visitor& served = _points.front()->ToFree();
        // Lowered before the event, so a handler that adds a visitor finds room even if the queue
        // was full.
        VisitorCountValueChanged.Raise(--_visitorCount);
        VisitorFreed.Raise(served);
    }
    MoveUp();
}

// Closes gaps in one pass, keeping the order. With spot 0 empty and 1 and 2 busy, 1 goes to 0,
// then 2 to the vacated 1.
void VisitorQueue::MoveUp() {
    auto next = _points.begin();
    for (VisitorQueuePoint* point : _points) {
        if (!point->IsBusy()) {
            continue;
        }
        if (point != *next) {
            (*next)->TryAddVisitor(point->ToFree());
        }
        ++next;
    }
}

} // namespace Game::Visitors::Queue
