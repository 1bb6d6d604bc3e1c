/*
 * Writes a complete but tiny set of game files into a folder, for tests that need known numbers.
 * Assets pairs a path without its ending with JSON text; the constructor writes out every pair,
 * and Change then swaps one snippet in one of the written files. The table itself is constant, so
 * each object starts from the same content. A change touches only the file, so a game sees it only
 * if it loads afterwards.
 */
#include "SmallMall.h"

#include "Engine/Storage/Files.h"

namespace {

// Tests rely on these values and on their spelling. A value grows by its increase for each level
// after the first: the counter goes from 12 to 12 - 2 * 4 = 4 at level 5. Fully raised, power
// gives 30 + 50 = 80, and the cafe takes 12 + 1 + 7 = 20. The hall opens once the cafe is at 1,
// and the cafe in turn needs the hall at 2. Visitor files do not sort by id: a holds kind 2 and b
// holds kind 1. Numbers may have gaps, as with mission 10 after 5 and group 4 after 2.
constexpr std::pair<const char*, const char*> Assets[] = {
    {"Data/Rooms/1", R"({"Id": 1, "Name": "power",
        "Improvement": {"Id": 1, "BonusType": "Energy", "Bonus": 10, "IncreaseBonus": 5, "Energy": 9,
            "UpgradeLevelData": {"UpgradePrice": 100, "CoefPrice": 2, "StartLevel": 1, "MaximumLevel": 5}},
        "Content": [{"Id": 1, "BonusType": "Energy", "Bonus": 50,
            "UpgradeLevelData": {"UpgradePrice": 100, "CoefPrice": 2, "MaximumLevel": 1}}]})"},
    {"Data/Rooms/2", R"({"Id": 2, "Name": "cafe",
        "Improvement": {"Id": 1, "Name": "decor", "Bonus": 10, "IncreaseBonus": 10, "Energy": 4, "IncreaseEnergy": 2,
            "UpgradeLevelData": {"UpgradePrice": 100, "CoefPrice": 1.5, "MaximumLevel": 5,
                "Levels": [{"Number": 2, "TargetRoomId": 3, "LevelTargetRoom": 2}]}},
        "ServicePlaces": [
            {"Id": 1, "Name": "counter", "BonusType": "Time", "Bonus": 12, "IncreaseBonus": -2, "Energy": 1,
                "UpgradeLevelData": {"UpgradePrice": 10, "CoefPrice": 2, "MaximumLevel": 5}},
            {"Id": 2, "BonusType": "Time", "Bonus": 20,
                "UpgradeLevelData": {"UpgradePrice": 10, "CoefPrice": 2, "MaximumLevel": 5}}],
        "Content": [{"Id": 1, "Name": "tables", "BonusType": "ServiceProfit", "Bonus": 20, "IncreaseBonus": 5,
            "Energy": 3, "IncreaseEnergy": 1,
            "UpgradeLevelData": {"UpgradePrice": 10, "CoefPrice": 2, "MaximumLevel": 5}}],
        "Administrator": {"IsAvailable": true, "IncreaseBonus": 0.5, "Experience": 10, "MaximumLevel": 3}})"},
    {"Data/Rooms/3", R"({"Id": 3, "Name": "hall",
        "Improvement": {"Id": 1, "Bonus": 7,
            "UpgradeLevelData": {"UpgradePrice": 10, "CoefPrice": 2, "MaximumLevel": 3,
                "Levels": [{"Number": 0, "TargetRoomId": 2, "LevelTargetRoom": 1}]}},
        "Content": [{"Id": 1, "BonusType": "EveryMinuteProfit", "Bonus": 3,
            "UpgradeLevelData": {"UpgradePrice": 10, "CoefPrice": 2, "MaximumLevel": 3}}]})"},
    {"Game/Visitors/b", R"({"Id": 1, "IsOpen": true, "Weight": 1,
        "EmblemsUpgradePrice": 3, "EmplemsIncreaseUpgradePrice": 4,
        "LoyaltyLevel": {"LevelUpgradableData": {"StartLevel": 1, "UpgradePrice": 10, "CoefPrice": 2},
            "Bonus": 0.25, "IncreaseBonus": 0.25},
        "TrustLevel": {"StartLevel": 1, "MaximumLevel": 2, "UpgradePrice": 4, "Bonus": 2, "IncreaseBonus": 1}})"},
    {"Game/Visitors/a", R"({"Id": 2, "Weight": 2,
        "LoyaltyLevel": {"LevelUpgradableData": {"UpgradePrice": 10, "CoefPrice": 2}},
        "TrustLevel": {"StartLevel": 1, "MaximumLevel": 3, "UpgradePrice": 10, "IncreaseUpgradePrice": 5}})"},
    {"Data/DeliveryCars/1",
     R"({"Id": 1, "ClassType": "Standart", "DeliveryTime": 60, "MultiplierProfit": 4, "PriceType": "Money"})"},
    {"Data/DeliveryCars/2", R"({"Id": 2, "ClassType": "Premium", "DeliveryTime": 90, "PriceType": "Gems"})"},
    {"Data/VendingMachineConfig", R"({"Volume": 5, "FillingTimeInterval": [1, 2]})"},
    {"Data/RubishBinConfig", R"({"Volume": 3, "FillingTimeInterval": [1, 2]})"},
    {"Data/Missions/1/1", R"({"Id": 1, "MissionType": "PurchaseRoom", "RoomId": 2, "Description": "open",
        "RewardType": "Gems", "RewardCount": 1})"},
    {"Data/Missions/1/2", R"({"Id": 2, "MissionType": "UpgradeRoom", "RoomId": 2, "TargetProgress": 3,
        "Description": "raise", "RewardType": "Gems", "RewardCount": 2})"},
    {"Data/Missions/1/3", R"({"Id": 3, "MissionType": "PurchaseServicePlace", "RoomId": 2, "TotalContentIds": 1,
        "ContentRequiredCount": 1, "Description": "buy.item", "RewardType": "Gems", "RewardCount": 4})"},
    {"Data/Missions/1/4", R"({"Id": 4, "MissionType": "UpgradeServicePlace", "RoomId": 2, "TotalContentIds": 1,
        "ContentRequiredCount": 1, "TargetProgress": 2, "Description": "raise.item", "RewardType": "Gems"})"},
    {"Data/Missions/1/5", R"({"Id": 5, "MissionType": "PurchaseContent", "RoomId": 2, "TotalContentIds": 1,
        "ContentRequiredCount": 1, "Description": "buy.item", "RewardType": "Gems"})"},
    {"Data/Missions/1/10", R"({"Id": 10, "MissionType": "UpgradeContent", "RoomId": 2, "TotalContentIds": 1,
        "ContentRequiredCount": 1, "TargetProgress": 4, "Description": "raise.item", "RewardType": "Gems"})"},
    {"Data/Missions/2/1", R"({"Id": 1, "MissionType": "PlayTime", "TargetProgress": 10, "Description": "play"})"},
    {"Data/Missions/2/2", R"({"Id": 2, "MissionType": "PlayTime", "TargetProgress": 5, "Description": "play"})"},
    {"Data/Missions/4/1", R"({"Id": 1})"},
    {"Purchasing/Managers/1", R"({"Id": 1, "Bonuses": [{"RewardType": "ManagerBonus", "BonusValue": 0.5},
        {"RewardType": "OfflineEaringsTimeHours", "BonusValue": 2.9},
        {"RewardType": "ExperienceBonus", "BonusValue": 2}]})"},
    {"Purchasing/Managers/2", R"({"Id": 2, "Bonuses": [{"RewardType": "ManagerBonus", "BonusValue": 1.5},
        {"RewardType": "OfflineEaringsTimeHours", "BonusValue": 1}, {"RewardType": "AutoCollect"}]})"},
    {"Purchasing/Gems/SingleOfferSetConfig", R"({"Offers": [{"Id": 1, "RewardType": "Gems", "Count": 80}]})"},
    {"Purchasing/Chests/ChestOfferSetConfig", R"({
        "FreeChest": {"FreePauseInSeconds": 100, "AdsPauseInSeconds": 50, "Emblems": 1},
        "Chests": [{"Id": 1, "Price": 5, "Blueprints": 33, "BlueprintsCompensation": 2, "Emblems": 7,
            "Reputation": 4}]})"},
    {"Localization/English", R"({"Values": [{"Key": "cafe", "Value": "Cafe"}, {"Key": "counter", "Value": "Counter"},
        {"Key": "tables", "Value": "Tables"}, {"Key": "open", "Value": "Open {0}"},
        {"Key": "raise", "Value": "{0} to {1}"}, {"Key": "buy.item", "Value": "{0} {1} in {2}"},
        {"Key": "raise.item", "Value": "{0} {1} in {2} to {3}"}, {"Key": "play", "Value": "Play {0}"},
        {"Key": "short.day", "Value": "d"}, {"Key": "short.hour", "Value": "h"},
        {"Key": "short.minute", "Value": "m"}, {"Key": "short.second", "Value": "s"}]})"},
};

} // namespace

// Only writes files and loads nothing, so a test can still change them before it points a game at
// the folder.
SmallMallContent::SmallMallContent() {
    for (const auto& [path, text] : Assets) {
        // The ending is added here and in Change, so the table and the tests name an asset in the
        // same way, as in Data/Rooms/2.
        Content.Write(std::string(path) + ".json", text);
    }
}

// Swaps the first match only and takes the snippet literally, so spaces and line breaks count. In
// Data/Rooms/2 the snippet "IncreaseEnergy": 1, hits the tables, because decor further up has 2.
// If an edit to the table makes a snippet occur earlier in its file, the change lands there
// instead.
void SmallMallContent::Change(const std::string& path, std::string_view from, std::string_view to) const {
    // Reads the file as it stands, not the table, so several changes to one asset add up. If the
    // file cannot be read, as with a mistyped path, value() throws.
    std::string text = Engine::ReadFile(Content / (path + ".json")).value();
    // Without a match find gives npos, and replace throws std::out_of_range before anything is
    // written, so an outdated snippet cannot pass unnoticed. Otherwise replace edits the local
    // copy and returns a reference to it, so the whole text is written back.
    Content.Write(path + ".json", text.replace(text.find(from), from.size(), to));
}
