#pragma once

#include "Game/GameWorld/Rooms/Room.h"

#include <vector>

namespace Game::GameWorld {

/// Rooms among which a visitor is sent to a random one that is open and free. Each choice shuffles them.
class RoutedRooms : public Engine::Component {
public:
    struct Setup {
        std::vector<Rooms::Common::Room*> Rooms;
    };
    explicit RoutedRooms(Setup setup) : _rooms(std::move(setup.Rooms)) {}

    auto begin() const { return _rooms.begin(); }
    auto end() const { return _rooms.end(); }

    bool TryAddVisitor(Visitor& visitor);

    /// A visitor is done with one of the rooms, or walked into one and was refused.
    Delegates::VisitorLeft VisitorFreed;

protected:
    void OnCreate() override;
    virtual bool Suits(const Rooms::Common::Room& room, const Visitor& visitor) const = 0;

private:
    using Refusal = std::pair<const Rooms::Common::Room*, const Visitor*>;

    std::vector<Rooms::Common::Room*> _rooms;
    /// Those whose visitors are being routed on right now. A room that records no visit and refuses at once would
    /// otherwise be offered the same visitor without end.
    std::vector<Refusal> _refusals;
};

/// The ordinary rooms: a visitor sees none of them twice.
class BuildingRooms final : public RoutedRooms {
public:
    using RoutedRooms::RoutedRooms;

private:
    bool Suits(const Rooms::Common::Room& room, const Visitor& visitor) const override;
};

/// Where a visitor passes the time when no ordinary room takes it. They never count as visited.
class CorridorRooms final : public RoutedRooms {
public:
    using RoutedRooms::RoutedRooms;

private:
    void OnCreate() override;
    bool Suits(const Rooms::Common::Room&, const Visitor&) const override { return true; }
};

/// Leads each visitor through at most two ordinary rooms, and never from one corridor room straight into another.
class BuildingInterior final : public Engine::Component {
public:
    struct Setup {
        BuildingRooms& Rooms;
        GameWorld::CorridorRooms& CorridorRooms;
    };
    explicit BuildingInterior(Setup setup) : _rooms(setup.Rooms), _corridorRooms(setup.CorridorRooms) {}

    /// For a visitor at the door. False if no room takes it.
    bool TryAddVisitor(Visitor& visitor);

    /// A visitor leaves the building. The flag is always false.
    Delegates::VisitorLeft VisitorFreed;

private:
    void OnCreate() override;
    void RouteOn(Visitor& visitor);

    BuildingRooms& _rooms;
    CorridorRooms& _corridorRooms;
};

} // namespace Game::GameWorld
