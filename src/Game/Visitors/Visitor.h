#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Delegates.h"
#include "Game/Visitors/VisitorMovement.h"
#include "Zelt/Common/Enums.h"

#include <vector>

namespace Game::Core::World::Visitors {
class VisitorState;
}

namespace Game::Visitors::Common {

/// The ids of the rooms that a visitor has been in on this trip.
class VisitedRooms {
public:
    void Add(int roomId) { _ids.push_back(roomId); }
    void Clear() { _ids.clear(); }
    bool Contains(int roomId) const;
    /// The visitor has seen enough.
    bool IsFull() const { return _ids.size() >= TargetCount; }

private:
    static constexpr std::size_t TargetCount = 2;
    std::vector<int> _ids;
};

/// How many places a visitor has used in a room, against how many it means to.
class PointCounter {
public:
    void SetCountVisitsTarget(int target, int current);
    void Add() { ++_current; }
    bool IsCompleted() const { return _current >= _target; }

private:
    int _current = 0;
    int _target = 0;
};

/// What routing remembers of a visitor's trip.
struct VisitorInfo {
    /// It has just come out of a corridor room.
    bool IsCorridorVisited = false;
    Common::VisitedRooms VisitedRooms;
    PointCounter RoomContentPoints;
};

/// One person in the mall. Its object belongs to the pool above it; places only host it.
class Visitor final : public Engine::Component {
public:
    struct Setup {
        /// The visitor kind's.
        int Id = 0;
        Zelt::Common::Enums::GenderType GenderType{};
        VisitorMovement& Movement;
    };
    explicit Visitor(Setup setup) : _setup(setup) {}

    int Id() const { return _setup.Id; }
    Zelt::Common::Enums::GenderType GenderType() const { return _setup.GenderType; }
    VisitorMovement& Movement() const { return _setup.Movement; }
    Core::World::Visitors::VisitorState& State() const { return *_state; }

    /// Ends the trip, and goes back to the pool with nothing remembered of it.
    void Destroy();

    VisitorInfo Info;

private:
    void OnCreate() override;

    Setup _setup;
    Core::World::Visitors::VisitorState* _state = nullptr;
};

} // namespace Game::Visitors::Common
