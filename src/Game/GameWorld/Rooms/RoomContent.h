#pragma once

#include "Engine/Core/Math.h"
#include "Game/Interaction/InteractionPlace.h"

namespace Game::Core::World::Rooms::Content {
class RoomContentState;
}

namespace Game::World::Rooms::Content {

using Places = std::vector<Interaction::Common::IInteractionPlace*>;

/// The shelves, seats and sights of a room. It mirrors how many visitors it holds into the saved state.
class RoomContent : public Engine::Component, public Interaction::Common::Admitting<> {
public:
    /// Binds each place to the item with its id. The saved count stays in the state until the first change.
    virtual void Init(Core::World::Rooms::Content::RoomContentState& state);

    int VisitorCount() const { return _visitorCount; }
    /// It is below its capacity, and some place has room.
    bool IsFree() const;
    virtual int GetFreePlaceCount() const { return _placeCounter.Value() - _visitorCount; }

protected:
    explicit RoomContent(const Places& places) : _places(places), _placeCounter(places) {}

    void SetVisitorCount(int count);

    Places _places;

private:
    Interaction::InteractionPlaceCounter _placeCounter;
    Core::World::Rooms::Content::RoomContentState* _state = nullptr;
    int _visitorCount = 0;
};

/// A visitor uses a few random places, one after another. Nobody can be taken out.
class StandartRoomContent final : public RoomContent {
public:
    struct Setup {
        Places InteractionPlaces;
        /// The least and the most.
        Engine::Vector2Int CountPlacesToVisit{1, 3};
    };
    explicit StandartRoomContent(const Setup& setup)
        : RoomContent(setup.InteractionPlaces), _countPlacesToVisit(setup.CountPlacesToVisit) {}

    void Init(Core::World::Rooms::Content::RoomContentState& state) override;
    int GetFreePlaceCount() const override;

private:
    bool TryAdmit(Visitor& visitor, Interaction::Common::Admission admission) override;
    void OnPlaceLeft(Visitor& visitor, bool isSelfLeave);
    void ReleaseCustomer(Visitor& visitor, bool isSelfLeave);

    Engine::Vector2Int _countPlacesToVisit;
};

/// Some of a waiting content's places. A visitor uses one of them.
class RoomContentGroup final : public Engine::Component, public Interaction::Common::Admitting<> {
public:
    struct Setup {
        Places InteractionPlaces;
    };
    explicit RoomContentGroup(Setup setup) : _places(std::move(setup.InteractionPlaces)) {}

    bool IsFree() const;
    Visitor* TryGetVisitor() override;

    Zelt::Common::Values::IntValue VisitorCount;

private:
    void OnCreate() override;
    bool TryAdmit(Visitor& visitor, Interaction::Common::Admission admission) override;

    Places _places;
};

/// Four visitors in five go straight to the main group. The fifth goes to the additional one first, and on to the
/// main one if that has room.
class WaitingRoomContent final : public RoomContent {
public:
    struct Setup {
        /// Includes the places of both groups.
        Places InteractionPlaces;
        RoomContentGroup& MainContentGroup;
        RoomContentGroup& AdditionalContentGroup;
    };
    explicit WaitingRoomContent(const Setup& setup)
        : RoomContent(setup.InteractionPlaces),
          _main(setup.MainContentGroup),
          _additional(setup.AdditionalContentGroup) {}

    void Init(Core::World::Rooms::Content::RoomContentState& state) override;
    /// A saved visitor was in the room already, so a full main group sends it to the additional one, not away.
    bool TryLoadVisitor(Visitor& visitor) override;
    Visitor* TryGetVisitor() override { return _main.TryGetVisitor(); }

private:
    /// Null if the main group is drawn, or stands in for the additional one, and is full.
    RoomContentGroup* TryGetFreeGroup() const;
    bool TryAdmit(Visitor& visitor, Interaction::Common::Admission admission) override;

    RoomContentGroup& _main;
    RoomContentGroup& _additional;
};

} // namespace Game::World::Rooms::Content
