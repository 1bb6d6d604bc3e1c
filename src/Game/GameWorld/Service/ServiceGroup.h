#pragma once

#include "Game/GameWorld/Service/ServicePlace.h"
#include "Game/Interaction/InteractionPlace.h"

namespace Game::Core::World::Rooms::Service {
class ServiceState;
}
namespace Game::Interaction::Gathering::Common {
class IGatheringPlace;
}

namespace Game::GameWorld::Service {

/// A room's service places. Visitors gather in front of them and then join the shortest queue.
/// It is busy while the free count, as last worked out, is used up.
class ServiceGroup final : public Engine::Component,
                           public Interaction::WithBusyFlag<>,
                           public Interaction::Common::IVisitorAdditive {
public:
    struct Setup {
        Interaction::Gathering::Common::IGatheringPlace& GatheringPlace;
        /// Of two queues that are equally short, the earlier is taken.
        std::vector<ServicePlace*> ServicePlaces;
    };
    explicit ServiceGroup(Setup setup) : _setup(std::move(setup)) {}

    void Init(Core::World::Rooms::Service::ServiceState& state);

    auto begin() const { return _setup.ServicePlaces.begin(); }
    auto end() const { return _setup.ServicePlaces.end(); }
    /// Null if there is none with that id.
    ServicePlace* GetServicePlace(int id) const;

    /// The free queue points less the visitors who are gathering. Also brings IsBusy up to date.
    int GetFreePlacesCount();
    bool TryAddVisitor(Visitor& visitor) override;
    bool TryLoadVisitor(Visitor& visitor) override;

    /// Raised, with false and instead of VisitorLeft, for a visitor who gathered and then found no queue to join.
    Delegates::VisitorEntered VisitorEntered;

private:
    /// The open place with the fewest visitors, provided it has room.
    ServicePlace* ChoosePlace() const;

    Setup _setup;
};

} // namespace Game::GameWorld::Service
