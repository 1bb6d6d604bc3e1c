#pragma once

#include "Engine/Drawing/Quad.h"
#include "Engine/Storage/Record.h"

#include <string_view>

namespace Game::Improved::Data {

/// The step from level L costs UpgradePrice times CoefPrice to the power of L.
struct LevelUpgradableData {
    /// Where the trust level sets the highest level.
    static constexpr std::string_view OptionalKeys[] = {"MaximumLevel"};

    int StartLevel = 0;
    int MaximumLevel = 0;
    double UpgradePrice = 0;
    double CoefPrice = 0;
};
BOOST_DESCRIBE_STRUCT(LevelUpgradableData, (), (StartLevel, MaximumLevel, UpgradePrice, CoefPrice))

} // namespace Game::Improved::Data

namespace Game::Core::World::Visitors::Data {

/// The trust level, shown as stars. Its prices are blueprints.
struct BlueprintsConfig {
    static constexpr std::string_view OptionalKeys[] = {"HasZeroLevel"};

    int StartLevel = 0;
    int MaximumLevel = 0;
    bool HasZeroLevel = false;
    int UpgradePrice = 0;
    int IncreaseUpgradePrice = 0;
    double Bonus = 0;
    double IncreaseBonus = 0;
};
BOOST_DESCRIBE_STRUCT(BlueprintsConfig, (),
                      (StartLevel, MaximumLevel, HasZeroLevel, UpgradePrice, IncreaseUpgradePrice, Bonus,
                       IncreaseBonus))

/// The loyalty level. Its prices are reputation, and trust sets its maximum.
struct LoyaltyConfig {
    Improved::Data::LevelUpgradableData LevelUpgradableData;
    double Bonus = 0;
    double IncreaseBonus = 0;
};
BOOST_DESCRIBE_STRUCT(LoyaltyConfig, (), (LevelUpgradableData, Bonus, IncreaseBonus))

/// A kind of visitor.
struct VisitorConfig {
    static constexpr std::string_view Path = "Game/Visitors/";

    int Id = 0;
    std::string Name;
    Engine::Sprite Icon;
    /// Open from the start.
    bool IsOpen = false;
    LoyaltyConfig LoyaltyLevel;
    BlueprintsConfig TrustLevel;
    /// The trust emblems that a star costs besides its blueprints, and how many more each further one does.
    int EmblemsUpgradePrice = 0;
    int EmplemsIncreaseUpgradePrice = 0;
    /// How likely a chest is to hold this kind, for each blueprint that it still lacks.
    int Weight = 0;

    void Validate() const;
};
BOOST_DESCRIBE_STRUCT(VisitorConfig, (),
                      (Id, Name, Icon, IsOpen, LoyaltyLevel, TrustLevel, EmblemsUpgradePrice,
                       EmplemsIncreaseUpgradePrice, Weight))

} // namespace Game::Core::World::Visitors::Data
