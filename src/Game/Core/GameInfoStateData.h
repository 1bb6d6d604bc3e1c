#pragma once

#include "Game/Core/World/WorldStateData.h"
#include "Game/Purchasing/PurchasesStateData.h"
#include "Zelt/Settings/GameSettingsData.h"

// The saved game. The fields' names and their order, here and in every nested record, are the stored format: a field
// that is renamed, even to mend its spelling, is lost from every existing save.

namespace Game::Core::Data {

/// The layout of these records. A text below it is converted as it is read.
inline constexpr int CurrentVersion = 15;

struct SystemInfoStateData {
    int BundleVersionCode = 0;
    /// Only in the starting record, which the local store takes for no save at all.
    bool IsNew = false;
    /// The save's identity: made once for a new game and kept for ever.
    std::string Guid{};
    /// A file time.
    std::int64_t DateSaved = 0;
    /// In seconds, over all runs.
    std::int64_t TotalPlayTime = 0;
    bool IsGameRated = false;
    int FPS = 0;
};
BOOST_DESCRIBE_STRUCT(SystemInfoStateData, (),
                      (BundleVersionCode, IsNew, Guid, DateSaved, TotalPlayTime, IsGameRated, FPS))

struct TutorialInfoStateData {
    bool IsTutorialCompleted = false;
};
BOOST_DESCRIBE_STRUCT(TutorialInfoStateData, (), (IsTutorialCompleted))

/// The permanent additions to what is earned while away, and the time away that has not been paid for yet.
struct OfflineEarningsStateData {
    float Multiplier = 0;
    int TimeHours = 0;
    /// Before the last save, not counting the time since. Missing from older saves.
    std::int64_t UnpaidSeconds = 0;
};
BOOST_DESCRIBE_STRUCT(OfflineEarningsStateData, (), (Multiplier, TimeHours, UnpaidSeconds))

struct GameInfoStateData {
    /// Only in the starting record.
    bool IsNew = false;
    SystemInfoStateData SystemInfo{};
    Zelt::Settings::GameSettingsData Settings{};
    TutorialInfoStateData TutorialInfo{};
    Core::World::Data::WorldStateData World{};
    OfflineEarningsStateData OfflineEarnings{};
    Purchasing::Data::PurchasesStateData Purchases{};
};
BOOST_DESCRIBE_STRUCT(GameInfoStateData, (),
                      (IsNew, SystemInfo, Settings, TutorialInfo, World, OfflineEarnings, Purchases))

} // namespace Game::Core::Data
