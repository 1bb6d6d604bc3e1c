/*
 * Builds the record of a finished game from the catalogue, so that it follows the content when
 * that changes. LateGame starts from a new game without the tutorial and overwrites settings,
 * currency and building; what it does not touch keeps the new game's values. The AtItsBest
 * overloads turn one config each into a state at its maximum level, and FullBuilding gathers these
 * for rooms and adds cars and visitors.
 */
#include "Drive/LateGame.h"

#include "Drive/Tutorial.h"
#include "Engine/Timing/Clock.h"
#include "Game/Core/World/Visitors/VisitorState.h"
#include "Game/Data/Catalogue.h"

namespace Drive {

using namespace Game::Core::World;
using Zelt::ScientificNotation::ScientificNotationData;
namespace Catalogue = Game::Data::Catalogue;
namespace Configs = Game::Data::Configs;

namespace {

Game::Data::ImprovedStateData AtItsBest(const Configs::ImprovedConfig& item) {
    return {.Id = item.Id, .Upgrade = {.Level = item.UpgradeLevelData.MaximumLevel}};
}

Rooms::Data::RoomStateData AtItsBest(const Configs::RoomConfig& config) {
    // An administrator gets at least level 1, even where the config's maximum is 0: 0 becomes 1,
    // and 5 stays 5.
    Rooms::Data::RoomStateData room{.Id = config.Id,
                                    .Improvement = AtItsBest(config.Improvement),
                                    .Administrator = {.Level = std::max(config.Administrator.MaximumLevel, 1)}};
    for (const auto& place : config.ServicePlaces) {
        room.Service.Content.push_back({.Id = place.Id, .Improved = AtItsBest(place)});
    }
    for (const auto& item : config.Content) {
        room.Content.Content.push_back(AtItsBest(item));
    }
    return room;
}

Data::BuildingStateData FullBuilding() {
    Data::BuildingStateData building;
    for (const auto& room : Catalogue::Rooms()) {
        building.Rooms.Content.push_back(AtItsBest(room));
    }
    for (const auto* car : Catalogue::DeliveryCars()) {
        auto& cars = building.DeliveryCars;
        // Any class but Premium goes to the standard group.
        auto& group = car->ClassType == Game::Data::ClassType::Premium ? cars.PremiumGroup : cars.StandartGroup;
        // The end of a delivery is a date on the wall clock, not a time left. Each car sets out at
        // the moment the record is made and has its full delivery time ahead, so the record
        // depends on when it is built.
        const std::int64_t back = Engine::ToFileTime(Engine::AddSeconds(Engine::Now(), car->DeliveryTime));
        group.Content.push_back(
            {.Id = car->Id, .IsPurchased = true, .DeliveryTimer = {.IsActive = true, .EndDate = back}});
    }
    // Loyalty is derived from trust, so the two levels fit each other: a trust level of 5 gives 5
    // times the offset.
    for (const auto* kind : Catalogue::Visitors()) {
        const int trust = kind->TrustLevel.MaximumLevel;
        building.Visitors.Content.push_back({.Id = kind->Id,
                                             .IsOpen = true,
                                             .TrustLevel = {.Level = trust},
                                             .LoyaltyLevel = trust * Visitors::VisitorState::LoyaltyLevelOffset});
    }
    return building;
}

} // namespace

Game::Core::Data::GameInfoStateData LateGame() {
    auto record = NewGameWithoutTutorial();
    record.SystemInfo.TotalPlayTime = 36'000;
    record.SystemInfo.IsGameRated = true;
    record.Settings = {.IsInitialized = true,
                       .FPS = 60,
                       .IsMusicOn = true,
                       .IsSoundOn = true,
                       .CharacterAnimations = {.IsInitialized = true, .IsAuto = true, .Value = true}};
    record.World.Currency = {.Gems = 5000,
                             .Money = ScientificNotationData(2.5e17),
                             .Reputation = ScientificNotationData(1e6),
                             .TrustEmblems = 40};
    record.World.Building = FullBuilding();
    for (const auto& missions : Catalogue::MissionGroups()) {
        // The last entry of a group is taken as its last mission, so a group must not be empty.
        record.World.Missions.Groups.push_back({.GroupId = missions.back()->GroupId, .MissionId = missions.back()->Id});
    }
    for (const auto* manager : Catalogue::Managers()) {
        record.Purchases.Managers.Managers.push_back({.Id = manager->Id, .IsPurchased = true});
    }
    return record;
}

} // namespace Drive
