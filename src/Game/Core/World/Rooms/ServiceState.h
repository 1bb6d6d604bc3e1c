#pragma once

#include "Game/Core/World/Rooms/RoomStateData.h"
#include "Game/Data/ConfiguredCollection.h"
#include "Game/Improved/ImprovedState.h"
#include "Zelt/Time/Timer/ProgressTimer.h"

namespace Game::Core::World::Rooms::Service {

/// A counter or a till. Its Bonus is the seconds that a service takes.
class ServicePlaceState final : public Improved::ImprovedState {
public:
    /// A service that was running when the game was saved goes on.
    ServicePlaceState(const Data::ServicePlaceStateData& data, const Game::Data::Configs::ImprovedConfig& config);

    /// The instant-service bonus, which holds for all places and is off at every start.
    static bool IsInstantService();
    static void SetInstantService(bool isInstant);
    static const Engine::Event<bool>& InstantSerivceChanged();

    Data::ServicePlaceStateData GetStateData() const;

    /// The world keeps it up to date, and creates that many visitors again at the next start.
    int VisitorCount;
    /// The running service. The world starts it.
    Zelt::Time::Timer::ProgressTimer Timer;
    Engine::Event<> Serviced;
};

/// The services a minute that a room's bought places can give.
class ServiceFlow final : public Zelt::Common::Values::Stored<double> {
public:
    explicit ServiceFlow(const Zelt::ItemCollection<ServicePlaceState>& places);

    /// The room has service places, bought or not.
    bool IsExist() const { return _servicePlaces.Count() > 0; }

private:
    void Recalculate();

    const Zelt::ItemCollection<ServicePlaceState>& _servicePlaces;
    Engine::Subscription _following;
};

/// A room's service places.
class ServiceState final : public Game::Data::ConfiguredCollection<ServicePlaceState> {
public:
    ServiceState(const Data::ServiceStateData& data, const std::vector<Game::Data::Configs::ImprovedConfig>& configs);

    Data::ServiceStateData GetStateData() const { return {.Content = Records()}; }

    ServiceFlow Flow;
    /// Relays every place's.
    Engine::Event<> Serviced;

private:
    Engine::Subscription _relaying;
};

} // namespace Game::Core::World::Rooms::Service
