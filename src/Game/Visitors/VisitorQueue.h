#pragma once

#include "Game/Interaction/Occupancy.h"
#include "Game/Visitors/VisitorMovement.h"

#include <vector>

namespace Game::Visitors::Queue {

/// One standing spot of a queue.
class VisitorQueuePoint final : public Engine::Component, public Interaction::WithBusyFlag<> {
public:
    Game::Visitor* Visitor() const { return _visitor; }

    bool TryAddVisitor(Game::Visitor& visitor);
    /// Puts the visitor on the spot at once.
    bool TryLoadVisitor(Game::Visitor& visitor);
    /// Lets go of the visitor, who may still be walking or turning. The point must be busy.
    Game::Visitor& ToFree();

    /// The visitor has arrived and turned.
    Engine::Event<> Reached;

private:
    void OnCreate() override;

    Game::Visitor* _visitor = nullptr;
    Common::VisitorApproach _approach;
};

/// A line of visitors without gaps.
class VisitorQueue final : public Engine::Component {
public:
    struct Setup {
        /// The head first; at least one.
        std::vector<VisitorQueuePoint*> Points;
    };
    explicit VisitorQueue(Setup setup) : _points(std::move(setup.Points)) {}

    int VisitorCount() const { return _visitorCount; }
    int GetFreePointCount() const { return static_cast<int>(_points.size()) - _visitorCount; }
    bool IsFree() const { return GetFreePointCount() > 0; }

    bool TryAddVisitor(Visitor& visitor) { return TryJoin(visitor, &VisitorQueuePoint::TryAddVisitor); }
    bool TryLoadVisitor(Visitor& visitor) { return TryJoin(visitor, &VisitorQueuePoint::TryLoadVisitor); }
    /// Hands on the visitor at the head, if there is one, and then moves the others up.
    void ToFree();

    Engine::Event<Visitor&> VisitorFreed;
    /// A visitor has reached the head.
    Engine::Event<> Reached;
    Engine::Event<int> VisitorCountValueChanged;

private:
    void OnCreate() override;
    bool TryJoin(Visitor& visitor, bool (VisitorQueuePoint::*admission)(Visitor&));
    void MoveUp();

    std::vector<VisitorQueuePoint*> _points;
    int _visitorCount = 0;
};

} // namespace Game::Visitors::Queue
