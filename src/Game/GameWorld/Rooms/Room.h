#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Delegates.h"
#include "Game/Improved/IImprovedStateIncludable.h"

namespace Game::Core::World::Rooms {
class RoomState;
}
namespace Game::GameWorld::Service {
class ServiceGroup;
}
namespace Game::Interaction::Gathering::Common {
class IGatheringPlace;
}
namespace Game::World::Rooms::Content {
class RoomContent;
}

namespace Game::World::Rooms::Common {

class IRoom : public Zelt::Common::IIdentifiable {
public:
    /// True if the visitor is now on its way in.
    virtual bool TryAddVisitor(Visitor& visitor) = 0;

    /// A visitor has come out of the entrance, and was or was not taken in.
    Delegates::VisitorEntered VisitorEntered;
    /// A visitor is done with the room.
    Delegates::VisitorLeft VisitorFreed;
};

/// Lets the room's own improvement be selected like any of its places.
class RoomImprovement final : public Engine::Component, public Improved::IImprovedStateIncludable {
public:
    int Id() const override { return 1; }
    Improved::ImprovedState& ImprovedState() const override { return *_improvedState; }
    void Init(Improved::ImprovedState& improvedState) { _improvedState = &improvedState; }

private:
    Improved::ImprovedState* _improvedState = nullptr;
};

} // namespace Game::World::Rooms::Common

namespace Game::GameWorld::Rooms::Common {

/// The live side of a saved room: an entrance, a content and a service group, which each kind chains in its own way.
class Room : public Engine::Component, public Game::World::Rooms::Common::IRoom {
public:
    struct Setup {
        int Id = 0;
        Game::World::Rooms::Common::RoomImprovement& Improvement;
        Service::ServiceGroup& ServiceGroup;
        Game::World::Rooms::Content::RoomContent& Content;
        Interaction::Gathering::Common::IGatheringPlace& Entrance;
    };
    explicit Room(Setup setup) : _setup(setup) {}

    /// Binds the room and all its places. Called once, before anything reads State.
    void Init(Core::World::Rooms::RoomState& state);

    int Id() const final { return _setup.Id; }
    Core::World::Rooms::RoomState& State() const { return *_state; }
    auto& Improvement() const { return _setup.Improvement; }
    auto& ServiceGroup() const { return _setup.ServiceGroup; }
    auto& Content() const { return _setup.Content; }
    auto& Entrance() const { return _setup.Entrance; }

    /// There is room for one more, counting those who are on their way in.
    virtual bool IsFree() const = 0;
    bool TryAddVisitor(Visitor& visitor) final;

    /// Counts the room among those that the visitor has seen, unless it serves as a corridor.
    void RecordVisit(Visitor& visitor) const;
    void ServeAsCorridor() { _isCorridor = true; }

protected:
    /// Connects the stages.
    virtual void Wire() = 0;

private:
    Setup _setup;
    Core::World::Rooms::RoomState* _state = nullptr;
    bool _isCorridor = false;
};

} // namespace Game::GameWorld::Rooms::Common
