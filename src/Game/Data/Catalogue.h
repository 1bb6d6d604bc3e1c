#pragma once

#include "Game/Data/Configs.h"
#include "Game/Data/VisitorConfig.h"
#include "Game/Purchasing/Configs.h"

/// The configuration assets in the content folder. Each is read at first use and stays for the run; one that is
/// missing or wrong is an Error.
namespace Game::Data::Catalogue {

/// In file-name order.
const std::vector<Configs::RoomConfig>& Rooms();

// In the order of their ids.
std::vector<const Configs::DeliveryCarConfig*> DeliveryCars();
std::vector<const Core::World::Visitors::Data::VisitorConfig*> Visitors();
std::vector<const Purchasing::Configs::ManagerOfferConfig*> Managers();

using MissionList = std::vector<const Configs::MissionConfig*>;
/// Groups 1, 2 and so on, up to the first folder without a mission.
std::vector<MissionList> MissionGroups();

const Configs::VendingMachineConfig& VendingMachines();
const Configs::RubbishBinConfig& RubbishBins();
const Purchasing::Configs::SingleOfferSetConfig& GemPacks();
const Purchasing::Configs::ChestOfferSetConfig& Chests();

} // namespace Game::Data::Catalogue
