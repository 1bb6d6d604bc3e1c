/*
 * Turns one-time changes in the game's state into analytics events. The constructor walks the
 * loaded rooms, managers and cars and listens only to those not yet open or bought, so progress
 * from earlier runs is not reported again.
 */
#include "Game/Analytics/GameAnalytics.h"

#include "Game/Core/GameInfo.h"
#include "Game/Core/World/WorldState.h"
#include "Game/Purchasing/Purchases.h"
#include "Zelt/Analytics/AnalyticsService.h"

namespace Game::Analytics {

GameAnalytics::GameAnalytics(const Core::GameInfo& game) {
    const Core::World::BuildingState& building = game.World().Building;
    for (const auto& room : building.Rooms) {
        if (!room.IsOpen()) {
            TrackOnce(room.OpenChanged, fmt::format("open_room_{}", room.Id));
        }
    }
    for (const auto& manager : game.Purchases().Managers) {
        if (!manager.IsPurchased()) {
            TrackOnce(manager.Purchased, fmt::format("purchase_manager_{}", manager.Id));
        }
    }
    const auto trackCars = [this](const Core::World::Delivery::DeliveryCarStateGroup& cars, std::string_view type) {
        for (const auto& car : cars) {
            if (!car.IsPurchased()) {
                // The event's name carries the group and the car: Id 3 in the standard group gives
                // "buy_delivery_car_standart_3".
                TrackOnce(car.Purchased, fmt::format("buy_delivery_car_{0}_{1}", type, car.Id));
            }
        }
    };
    trackCars(building.DeliveryCars.StandartGroup, "standart");
    trackCars(building.DeliveryCars.PremiumGroup, "premium");
}

template <class Event>
void GameAnalytics::TrackOnce(const Event& event, std::string name) {
    // The handler keeps this reference, which stays valid because a deque does not move its
    // elements when more are added at the end.
    Engine::Subscription& listening = _listening.emplace_back();
    listening = event.Subscribe([&listening, name = std::move(name)] {
        Zelt::Analytics::AnalyticsService::Track(name);
        listening.Reset();
    });
}

} // namespace Game::Analytics
