#pragma once

#include "Engine/Drawing/Quad.h"
#include "Game/Data/Types.h"

#include <string_view>

// The assets that describe the building. A Name or a Description is a key of the language tables. Validate refuses
// an asset that is wrong by itself; ContentChecks.h has the rules between assets.

namespace Game::Data {

/// A reward as a window shows it.
struct RewardData {
    Engine::Sprite Icon;
    std::string Name;
    std::string Description;
    Data::RewardType RewardType = Data::RewardType::Null;
    int Count = 0;
    int Price = 0;
};
BOOST_DESCRIBE_STRUCT(RewardData, (), (Icon, Name, Description, RewardType, Count, Price))

namespace Configs {

/// The step from level Number to the next waits until another room has reached a level.
struct ImprovedLevelData {
    static constexpr std::string_view OptionalKeys[] = {"Time"};

    int Number = 0;
    int TargetRoomId = 0;
    int LevelTargetRoom = 0;
    int Time = 0;
};
BOOST_DESCRIBE_STRUCT(ImprovedLevelData, (), (Number, TargetRoomId, LevelTargetRoom, Time))

/// The step from level L costs UpgradePrice times CoefPrice to the power of L.
struct UpgradeLevelData {
    static constexpr std::string_view OptionalKeys[] = {"Levels"};

    double UpgradePrice = 0;
    double CoefPrice = 0;
    int StartLevel = 0;
    int MaximumLevel = 0;
    /// Only the steps that have a requirement.
    std::vector<ImprovedLevelData> Levels;

    /// What the step from this level requires, or null.
    const ImprovedLevelData* Requirement(int level) const;
    void Validate() const;
};
BOOST_DESCRIBE_STRUCT(UpgradeLevelData, (), (UpgradePrice, CoefPrice, StartLevel, MaximumLevel, Levels))

/// A room's own level, a service place or a content item. Bonus and Energy are those of level 1.
struct ImprovedConfig {
    static constexpr std::string_view OptionalKeys[] = {"Energy", "IncreaseEnergy"};

    int Id = 0;
    std::string Name;
    std::string Description;
    Engine::Sprite Icon;
    ImprovedBonusType BonusType = ImprovedBonusType::Null;
    double Bonus = 0;
    double IncreaseBonus = 0;
    int Energy = 0;
    int IncreaseEnergy = 0;
    Configs::UpgradeLevelData UpgradeLevelData;

    double BonusAt(int level) const { return level > 0 ? Bonus + IncreaseBonus * (level - 1) : 0; }
    int EnergyAt(int level) const { return level > 0 ? Energy + IncreaseEnergy * (level - 1) : 0; }
    void Validate() const;
};
BOOST_DESCRIBE_STRUCT(ImprovedConfig, (),
                      (Id, Name, Description, Icon, BonusType, Bonus, IncreaseBonus, Energy, IncreaseEnergy,
                       UpgradeLevelData))

/// A room without an administrator needs only IsAvailable.
struct AdministratorConfig {
    static constexpr std::string_view OptionalKeys[] = {"Name", "Icon", "IncreaseBonus", "Experience", "MaximumLevel"};

    std::string Name;
    Engine::Sprite Icon;
    bool IsAvailable = false;
    /// The share that each level above the first adds to the room's profit.
    double IncreaseBonus = 0;
    /// Level L takes this times L (L + 1) / 2 visitors.
    int Experience = 0;
    int MaximumLevel = 0;

    void Validate() const;
};
BOOST_DESCRIBE_STRUCT(AdministratorConfig, (), (Name, Icon, IsAvailable, IncreaseBonus, Experience, MaximumLevel))

struct RoomConfig {
    static constexpr std::string_view Path = "Data/Rooms/";
    static constexpr std::string_view OptionalKeys[] = {"ServicePlaces"};

    int Id = 0;
    std::string Name;
    std::string Description;
    Engine::Sprite Icon;
    Engine::Sprite MiniIcon;
    double OpenPrice = 0;
    /// False for a room that the player cannot buy because it opens by itself.
    bool IsCanOpen = false;
    ImprovedConfig Improvement;
    std::vector<ImprovedConfig> ServicePlaces;
    std::vector<ImprovedConfig> Content;
    AdministratorConfig Administrator;

    /// What the room yields, which its first content item decides.
    ImprovedBonusType ProfitType() const;
    bool UsesEnergy() const;
    /// The improvement, then the service places, then the contents.
    std::vector<const ImprovedConfig*> Items() const;
    void Validate() const;
};
BOOST_DESCRIBE_STRUCT(RoomConfig, (),
                      (Id, Name, Description, Icon, MiniIcon, OpenPrice, IsCanOpen, Improvement, ServicePlaces, Content,
                       Administrator))

struct DeliveryCarConfig {
    static constexpr std::string_view Path = "Data/DeliveryCars/";

    int Id = 0;
    std::string Name;
    Engine::Sprite Icon;
    Data::ClassType ClassType = Data::ClassType::Null;
    /// Seconds on the wall clock.
    int DeliveryTime = 0;
    /// The minutes of the building's profit that a delivery pays.
    int MultiplierProfit = 0;
    Data::PriceType PriceType = Data::PriceType::Null;
    double Price = 0;

    void Validate() const;
};
BOOST_DESCRIBE_STRUCT(DeliveryCarConfig, (),
                      (Id, Name, Icon, ClassType, DeliveryTime, MultiplierProfit, PriceType, Price))

struct MissionConfig {
    /// Each group is a folder below it, numbered from 1 without gaps.
    static constexpr std::string_view Path = "Data/Missions/";
    /// Each type names what it needs: Validate has the rule.
    static constexpr std::string_view OptionalKeys[] = {"RoomId", "TotalContentIds", "ContentRequiredCount",
                                                        "TargetProgress"};

    int GroupId = 0;
    int Id = 0;
    Data::MissionType MissionType = Data::MissionType::Null;
    int RoomId = 0;
    /// The id of the one service place or content item that the mission is about.
    int TotalContentIds = 0;
    int ContentRequiredCount = 0;
    /// The level to reach, or the seconds to play.
    int TargetProgress = 0;
    std::string Description;
    Data::RewardType RewardType = Data::RewardType::Null;
    int RewardCount = 0;

    bool IsUpgrade() const;
    bool IsAboutServicePlace() const;
    bool IsAboutContent() const;
    void Validate() const;
};
BOOST_DESCRIBE_STRUCT(MissionConfig, (),
                      (GroupId, Id, MissionType, RoomId, TotalContentIds, ContentRequiredCount, TargetProgress,
                       Description, RewardType, RewardCount))

/// Something that fills up by itself and pays when it is emptied.
struct FillableConfig {
    static constexpr Engine::Sense Senses[] = {{"FillingTimeInterval", Engine::Meaning::Span}};

    int Volume = 0;
    /// The least and the most seconds between two units.
    Engine::Vector2 FillingTimeInterval{0};
    /// The minutes of the building's profit that a unit is worth.
    double ProfitCoef = 0;

    void Validate() const;
};
BOOST_DESCRIBE_STRUCT(FillableConfig, (), (Volume, FillingTimeInterval, ProfitCoef))

struct VendingMachineConfig : FillableConfig {
    static constexpr std::string_view Path = "Data/VendingMachineConfig";
};
BOOST_DESCRIBE_STRUCT(VendingMachineConfig, (FillableConfig), ())

struct RubbishBinConfig : FillableConfig {
    static constexpr std::string_view Path = "Data/RubishBinConfig";
};
BOOST_DESCRIBE_STRUCT(RubbishBinConfig, (FillableConfig), ())

} // namespace Configs

} // namespace Game::Data
