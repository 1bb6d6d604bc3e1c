#pragma once

#include "Game/GameWorld/Rooms/Room.h"

namespace Game::Interaction::Common {
class IVisitorAdditive;
}

namespace Game::GameWorld::Rooms {

/// What cafés, shops and rest rooms share: they record the visit, and their administrator learns from it.
class VisitedRoom : public Common::Room {
public:
    using Room::Room;

protected:
    /// Leads from the entrance to that stage. A visitor who finds no queue to join leaves the room.
    void WireEntrance(Interaction::Common::IVisitorAdditive& firstStage);
    bool HasRoomInContent() const;
    void TakePayment(const Visitor& visitor) const;
    void TrainAdministrator() const;
};

/// Visitors queue and pay, and then sit down if there is a seat.
class CafeRoom final : public VisitedRoom {
public:
    using VisitedRoom::VisitedRoom;
    bool IsFree() const override;

private:
    void Wire() override;
};

/// Nobody goes there.
class EmptyRoom final : public Common::Room {
public:
    using Room::Room;
    bool IsFree() const override { return false; }

private:
    void Wire() override {}
};

} // namespace Game::GameWorld::Rooms

namespace Game::World::Rooms {

/// Visitors browse, and then queue and pay. One who finds the queues full leaves without paying.
class ShopRoom final : public GameWorld::Rooms::VisitedRoom {
public:
    using VisitedRoom::VisitedRoom;
    bool IsFree() const override { return HasRoomInContent(); }

private:
    void Wire() override;
};

/// Visitors use the content, free of charge.
class RestRoom final : public GameWorld::Rooms::VisitedRoom {
public:
    using VisitedRoom::VisitedRoom;
    bool IsFree() const override { return HasRoomInContent(); }

private:
    void Wire() override;
};

/// Lets everyone come and try for a queue, free of charge, and records no visit.
class QueueRoom final : public GameWorld::Rooms::Common::Room {
public:
    using Room::Room;
    bool IsFree() const override { return true; }

private:
    void Wire() override;
};

} // namespace Game::World::Rooms
