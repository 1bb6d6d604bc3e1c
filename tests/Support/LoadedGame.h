#pragma once

#include "Game/Core/GameInfo.h"
#include "Game/Core/World/WorldState.h"
#include "Game/Purchasing/Purchases.h"
#include "Support/TestRun.h"
#include "Zelt/Localization/Localization.h"
#include "Zelt/Settings/GameSettings.h"
#include "Zelt/Time/Timer/TimerTicker.h"
#include "Zelt/Tools/PauseGame.h"

namespace Support {

/// A run that can hold the game's state without either scene. Only for tests that link Game.
class LoadedGame : public TestRun {
public:
    using Record = Game::Core::Data::GameInfoStateData;

    using TestRun::TestRun;

    /// Adds the services that the state needs and builds it. An empty record is a new game without any money.
    static void Load(const Record& record = {}) {
        Engine::Object& services = Root().AddChild("Services");
        services.Add<Zelt::Settings::GameSettings>();
        services.Add<Zelt::Time::Timer::TimerTicker>();
        services.Add<Zelt::Tools::PauseGame>();
        services.Add<Zelt::Localization::Localization>();
        auto& info = services.Add<Game::Core::GameInfo>();
        services.Add<Game::Purchasing::Reward::RewardAccrual>({.GameInfo = info});
        info.Init(record);
    }

    /// Saves, ends the run, lets that many seconds pass, and loads the record in a new run.
    void Reload(double secondsAway = 0) {
        const Record record = Info().GetStateData();
        Restart();
        WallClock.Advance(secondsAway);
        Load(record);
    }

    static Game::Core::GameInfo& Info() { return Game::Core::GameInfo::Instance(); }
    static Game::Core::World::WorldState& World() { return Info().World(); }
    static Game::Core::World::BuildingState& Building() { return World().Building; }
    static Game::Core::World::GameCurrency& Currency() { return World().Currency; }
    static Game::Purchasing::Purchases& Purchases() { return Info().Purchases(); }
    static Game::Core::World::Rooms::RoomState& Room(int id) { return *Building().Rooms.GetItem(id); }
    static Game::Core::World::Visitors::VisitorState& Kind(int id) { return *Building().Visitors.GetItem(id); }
};

} // namespace Support
