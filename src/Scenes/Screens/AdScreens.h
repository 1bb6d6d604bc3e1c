#pragma once

#include "Engine/Storage/Record.h"

#include <string>
#include <vector>

namespace Game::Tutorial {
class TutorialBeginner;
}

namespace Scenes {

struct Screens;

struct AdUnitSettings {
    /// The preferred one first.
    std::vector<std::string> RewardIds;
    std::string RewardTestId;
    std::string BannerId;
    std::string BannerTestId;
};
BOOST_DESCRIBE_STRUCT(AdUnitSettings, (), (RewardIds, RewardTestId, BannerId, BannerTestId))

/// "Ads" in settings.json.
struct AdSettings {
    bool IsTestMode = false;
    AdUnitSettings Sticky;
    AdUnitSettings Adaptive;
    std::string AdaptiveKeyword;
    std::string PlacementGameId;
    std::string PlacementRewardId;
};
BOOST_DESCRIBE_STRUCT(AdSettings, (),
                      (IsTestMode, Sticky, Adaptive, AdaptiveKeyword, PlacementGameId, PlacementRewardId))

/// The ad networks, the overlay that waits for them, and the card and the strip that stand in for their ads.
void BuildAds(const Screens& screens, const Game::Tutorial::TutorialBeginner& tutorial);

} // namespace Scenes
