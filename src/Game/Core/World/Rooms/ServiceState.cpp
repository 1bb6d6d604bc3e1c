/*
 * Restores a room's service places from the save and keeps their combined rate current. The
 * collection base builds the places, then the flow subscribes to each place's Bonus and sums the
 * rates, and last the collection relays each place's Serviced. The instant-service switch is one
 * value shared outside the places.
 */
#include "Game/Core/World/Rooms/ServiceState.h"

#include "Engine/Core/Statics.h"

namespace Game::Core::World::Rooms::Service {

namespace {

constexpr double SecondsPerMinute = 60;

struct InstantService {
    Zelt::Common::Values::BoolValue IsOn;
};

} // namespace

ServicePlaceState::ServicePlaceState(const Data::ServicePlaceStateData& data,
                                     const Game::Data::Configs::ImprovedConfig& config)
    : ImprovedState(data.Improved, config), VisitorCount(data.VisitorCount) {
    if (data.Timer.IsActive) {
        // The full length comes from the present Bonus; the save supplies the time left.
        Timer.Start(Bonus.Value(), data.Timer.LeftTime);
    }
}

bool ServicePlaceState::IsInstantService() {
    return Engine::Static<InstantService>().IsOn.Value();
}

void ServicePlaceState::SetInstantService(bool isInstant) {
    Engine::Static<InstantService>().IsOn.Set(isInstant);
}

const Engine::Event<bool>& ServicePlaceState::InstantSerivceChanged() {
    return Engine::Static<InstantService>().IsOn.ValueChanged;
}

Data::ServicePlaceStateData ServicePlaceState::GetStateData() const {
    return {
        .Id = Id, .VisitorCount = VisitorCount, .Timer = Timer.GetData(), .Improved = ImprovedState::GetStateData()};
}

ServiceFlow::ServiceFlow(const Zelt::ItemCollection<ServicePlaceState>& places) : _servicePlaces(places) {
    for (const ServicePlaceState& place : places) {
        _following += place.Bonus.ValueChanged.Subscribe([this] { Recalculate(); });
    }
    // Gives the flow its value before any bonus changes.
    Recalculate();
}

void ServiceFlow::Recalculate() {
    double flow = 0;
    for (const ServicePlaceState& place : _servicePlaces) {
        // Not IsOpen: a place that is being bought announces its bonus before it opens.
        if (place.Upgrade.Level.Value() != 0) {
            // Bonus is the seconds for one service, so places at 20 and 30 seconds give 3 + 2 = 5
            // services a minute.
            flow += SecondsPerMinute / place.Bonus.Value();
        }
    }
    Assign(flow);
}

ServiceState::ServiceState(const Data::ServiceStateData& data,
                           const std::vector<Game::Data::Configs::ImprovedConfig>& configs)
    : ConfiguredCollection(data.Content, configs), Flow(*this) {
    for (const ServicePlaceState& place : *this) {
        _relaying += place.Serviced.Subscribe([this] { Serviced.Raise(); });
    }
}

} // namespace Game::Core::World::Rooms::Service
