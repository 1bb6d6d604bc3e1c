#pragma once

#include "Engine/Drawing/Quad.h"
#include "Game/Data/Types.h"

#include <string_view>

// The assets that describe the store. A Name or a Description is a key of the language tables.

namespace Game::Purchasing::Data {

enum class PaymentType { Null, SoftCurrency, HardCurrency, RealCurrency };
BOOST_DESCRIBE_ENUM(PaymentType, Null, SoftCurrency, HardCurrency, RealCurrency)

} // namespace Game::Purchasing::Data

namespace Game::Purchasing::Configs {

/// A gem pack.
struct SingleOfferConfig {
    /// The payments service has the price.
    static constexpr std::string_view OptionalKeys[] = {"Description", "Price", "ParamValue", "ParamString"};

    int Id = 0;
    Engine::Sprite Icon;
    std::string Name;
    std::string Description;
    Game::Data::RewardType RewardType = Game::Data::RewardType::Null;
    int Count = 0;
    /// In cents.
    int Price = 0;
    int ParamValue = 0;
    std::string ParamString;

    void Validate() const;
};
BOOST_DESCRIBE_STRUCT(SingleOfferConfig, (),
                      (Id, Icon, Name, Description, RewardType, Count, Price, ParamValue, ParamString))

struct SingleOfferSetConfig {
    static constexpr std::string_view Path = "Purchasing/Gems/SingleOfferSetConfig";

    int Id = 0;
    std::string Name;
    Data::PaymentType PaymentType = Data::PaymentType::Null;
    std::vector<SingleOfferConfig> Offers;

    void Validate() const;
};
BOOST_DESCRIBE_STRUCT(SingleOfferSetConfig, (), (Id, Name, PaymentType, Offers))

struct ManagerBonusData {
    /// Only the special bonus shows one.
    static constexpr std::string_view OptionalKeys[] = {"BonusDescription"};

    Game::Data::RewardType RewardType = Game::Data::RewardType::Null;
    double BonusValue = 0;
    std::string BonusDescription;
};
BOOST_DESCRIBE_STRUCT(ManagerBonusData, (), (RewardType, BonusValue, BonusDescription))

struct ManagerOfferConfig {
    static constexpr std::string_view Path = "Purchasing/Managers/";

    int Id = 0;
    int OrderId = 0;
    Engine::Sprite Icon;
    std::string Name;
    /// AutoCollect marks the manager who empties the vending machines and the bins.
    Game::Data::RewardType SpecialRewardType = Game::Data::RewardType::Null;
    Engine::Color FrameColor;
    Engine::Color BackgroundColor;
    /// The windows show them by position: the profit bonus, the offline hours, the special bonus.
    std::vector<ManagerBonusData> Bonuses;

    void Validate() const;
};
BOOST_DESCRIBE_STRUCT(ManagerOfferConfig, (),
                      (Id, OrderId, Icon, Name, SpecialRewardType, FrameColor, BackgroundColor, Bonuses))

/// What free and paid chests have in common.
struct ChestContents {
    std::string Name;
    Engine::Sprite Icon;
    /// The number shown on the chest.
    int ChestCount = 0;
    /// The gems paid for each draw once no kind of visitor lacks a blueprint.
    int BlueprintsCompensation = 0;
    /// The number of draws.
    int Blueprints = 0;
    int Emblems = 0;
    /// A multiple of the open rooms' services a minute.
    int Reputation = 0;

    void Validate() const;
};
BOOST_DESCRIBE_STRUCT(ChestContents, (),
                      (Name, Icon, ChestCount, BlueprintsCompensation, Blueprints, Emblems, Reputation))

struct ChestConfig : ChestContents {
    int Id = 0;
    /// In gems.
    int Price = 0;
};
BOOST_DESCRIBE_STRUCT(ChestConfig, (ChestContents), (Id, Price))

struct FreeChestConfig : ChestContents {
    int FreePauseInSeconds = 0;
    int AdsPauseInSeconds = 0;
};
BOOST_DESCRIBE_STRUCT(FreeChestConfig, (ChestContents), (FreePauseInSeconds, AdsPauseInSeconds))

struct ChestOfferSetConfig {
    static constexpr std::string_view Path = "Purchasing/Chests/ChestOfferSetConfig";

    int Id = 0;
    std::string Name;
    FreeChestConfig FreeChest;
    std::vector<ChestConfig> Chests;

    void Validate() const;
};
BOOST_DESCRIBE_STRUCT(ChestOfferSetConfig, (), (Id, Name, FreeChest, Chests))

} // namespace Game::Purchasing::Configs
