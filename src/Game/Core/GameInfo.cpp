/*
 * Builds the game's state from a saved record and gathers it into a record again. Init creates the
 * parts in an order that matters, since later ones read earlier ones through this root, and then
 * raises Loaded. The scene's initializer waits for that before it starts its steps.
 */
#include "Game/Core/GameInfo.h"

#include "Engine/Timing/Clock.h"
#include "Game/Analytics/GameAnalytics.h"
#include "Game/Core/World/WorldState.h"
#include "Game/Data/ContentChecks.h"
#include "Game/Purchasing/Purchases.h"
#include "Zelt/Initialization/Initializer.h"
#include "Zelt/Settings/GameSettings.h"

#include <algorithm>

namespace Game::Core {

namespace {

/// Since the record was saved; nothing for a new game, and nothing if the clock has been set back.
double SecondsAway(const Data::SystemInfoStateData& info) {
    const auto saved = Engine::FromFileTime(info.DateSaved);
    if (info.IsNew || info.DateSaved == 0 || !saved) {
        return 0;
    }
    return std::max(Engine::SecondsBetween(*saved, Engine::Now()), 0.0);
}

} // namespace

// Both are defined here because the header only declares some of the types that the unique
// pointers own, and destroying them needs the full types.
GameInfo::GameInfo() = default;
GameInfo::~GameInfo() = default;

void GameInfo::Init(const Data::GameInfoStateData& data) {
    if (_isLoaded) {
        return;
    }
    Game::Data::CheckContent();

    _settings = &Zelt::Settings::GameSettings::Instance();
    // Comes before the world, because LeftWhenSaved reads the save date from here while timers are
    // being restored.
    _systemInfo = std::make_unique<Core::SystemInfo>(data.SystemInfo);
    _settings->Init(data.Settings);
    _tutorialInfo = std::make_unique<Core::TutorialInfo>(data.TutorialInfo);
    _world = std::make_unique<Core::World::WorldState>(data.World);
    // Before the purchases, since the managers that are owned add their offline hours as they load.
    _offlineEarnings = std::make_unique<Core::OfflineEarnings>(data.OfflineEarnings, SecondsAway(data.SystemInfo));
    _purchases = std::make_unique<Purchasing::Purchases>(data.Purchases);
    // Comes last, as its constructor reads the world and the purchases through this object.
    _gameAnalytics = std::make_unique<Analytics::GameAnalytics>(*this);

    // Set before the event, so that a handler which calls WhenLoaded in turn is run at once
    // instead of waiting for an event that has passed.
    _isLoaded = true;
    Loaded.Raise();
}

Data::GameInfoStateData GameInfo::GetStateData() const {
    return {.IsNew = false,
            .SystemInfo = _systemInfo->GetStateData(),
            .Settings = _settings->GetData(),
            .TutorialInfo = _tutorialInfo->GetStateData(),
            .World = _world->GetStateData(),
            .OfflineEarnings = _offlineEarnings->GetStateData(),
            .Purchases = _purchases->GetStateData()};
}

double GameInfo::LeftWhenSaved(const Zelt::Time::Timer::Data::TimerData& timer) {
    const auto end = Engine::FromFileTime(timer.EndDate);
    if (!end) {
        return 0;
    }
    const GameInfo* game = TryInstance();
    const std::int64_t dateSaved = game != nullptr && game->_systemInfo ? game->_systemInfo->DateSaved : 0;
    const auto saved = Engine::FromFileTime(dateSaved);
    // For a timer that ends at 12:30 in a record saved at 12:00, a start at 12:20 still gives 1800
    // seconds, not 600. The result is below zero if the timer had ended before the save.
    return Engine::SecondsBetween(dateSaved != 0 && saved ? *saved : Engine::Now(), *end);
}

void GameInfoInitializer::OnCreate() {
    _waiting = GameInfo::Instance().WhenLoaded([this] { _initializer.Init(); });
}

} // namespace Game::Core
