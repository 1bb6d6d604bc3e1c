#include "Game/Data/Catalogue.h"

#include "Engine/Storage/Resources.h"
#include "Game/Data/Assets.h"

namespace Game::Data::Catalogue {

namespace {

template <class T>
const T& Load() {
    return Engine::Resources::Current().Load<T>(T::Path);
}

template <class T>
const std::vector<T>& LoadAll(std::string_view folder = T::Path) {
    const std::vector<T>& assets = Engine::Resources::Current().LoadAll<T>(folder);
    RequireOwnIds(assets, folder);
    return assets;
}

} // namespace

const std::vector<Configs::RoomConfig>& Rooms() {
    return LoadAll<Configs::RoomConfig>();
}

std::vector<const Configs::DeliveryCarConfig*> DeliveryCars() {
    return InIdOrder(LoadAll<Configs::DeliveryCarConfig>());
}

std::vector<const Core::World::Visitors::Data::VisitorConfig*> Visitors() {
    return InIdOrder(LoadAll<Core::World::Visitors::Data::VisitorConfig>());
}

std::vector<const Purchasing::Configs::ManagerOfferConfig*> Managers() {
    return InIdOrder(LoadAll<Purchasing::Configs::ManagerOfferConfig>());
}

std::vector<MissionList> MissionGroups() {
    std::vector<MissionList> groups;
    while (true) {
        const std::string folder = fmt::format("{0}{1}/", Configs::MissionConfig::Path, groups.size() + 1);
        MissionList missions = InIdOrder(LoadAll<Configs::MissionConfig>(folder));
        if (missions.empty()) {
            return groups;
        }
        groups.push_back(std::move(missions));
    }
}

const Configs::VendingMachineConfig& VendingMachines() {
    return Load<Configs::VendingMachineConfig>();
}

const Configs::RubbishBinConfig& RubbishBins() {
    return Load<Configs::RubbishBinConfig>();
}

const Purchasing::Configs::SingleOfferSetConfig& GemPacks() {
    return Load<Purchasing::Configs::SingleOfferSetConfig>();
}

const Purchasing::Configs::ChestOfferSetConfig& Chests() {
    return Load<Purchasing::Configs::ChestOfferSetConfig>();
}

} // namespace Game::Data::Catalogue
