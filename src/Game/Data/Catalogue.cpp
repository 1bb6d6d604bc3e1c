/*
 * Loads the configuration assets, either a single one from its type's Path or a whole folder whose
 * ids are checked for duplicates. Rooms keep the order in which they were loaded, while the lists
 * in id order hold pointers into the loaded vectors and rely on those staying in place.
 */
#include "Game/Data/Catalogue.h"

#include "Engine/Storage/Resources.h"
#include "Game/Data/Assets.h"

namespace Game::Data::Catalogue {

namespace {

template <class T>
const T& Load() {
    return Engine::Resources::Current().Load<T>(T::Path);
}

/// The assets of a folder, each with an id of its own. A second asset with an id is named with the first one's file.
template <class T>
const std::vector<T>& LoadAll(std::string_view folder = T::Path) {
    auto& resources = Engine::Resources::Current();
    const std::vector<T>& assets = resources.LoadAll<T>(folder);
    for (const T& asset : assets) {
        // FindById returns the first match, so an asset that is not its own match repeats an
        // earlier id.
        if (const T* first = FindById(assets, asset.Id); first != &asset) {
            const std::vector<std::string> files = resources.List(folder);
            throw Engine::Error("{}: Id: {} is used twice, first in {}",
                                Engine::Resources::NameOf(files[&asset - assets.data()]), asset.Id,
                                Engine::Resources::NameOf(files[first - assets.data()]));
        }
    }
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
        // Folders are numbered from 1 without gaps. The first empty one ends the search, so with
        // missions in 1, 2 and 4 just two groups are returned.
        const std::string folder = fmt::format("{0}{1}/", Configs::MissionConfig::Path, groups.size() + 1);
        // Ids are checked per folder, so two groups may use the same mission id.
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
