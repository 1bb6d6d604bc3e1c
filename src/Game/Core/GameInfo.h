#pragma once

#include "Game/Core/RunRecords.h"
#include "Zelt/Common/Singleton.h"

#include <memory>

namespace Zelt::Initialization {
class Initializer;
}
namespace Zelt::Settings {
class GameSettings;
}
namespace Game::Analytics {
class GameAnalytics;
}
namespace Game::Purchasing {
class Purchases;
}

namespace Game::Core {

namespace World {
class WorldState;
}

/// The root of the game's state. It builds the whole tree once from a saved record, and a record again for each save.
/// The settings, the tick pump and the reward service must be in the scene by then.
class GameInfo final : public Zelt::Common::SingletonBehaviour<GameInfo> {
public:
    GameInfo();
    ~GameInfo() override;

    /// Builds the tree and raises Loaded; ignored once loaded. Content that is wrong is an Error, a record never is.
    void Init(const Data::GameInfoStateData& data);
    bool IsLoaded() const { return _isLoaded; }

    /// Calls the handler now if the tree is built, and otherwise when it is.
    template <class Handler>
    Engine::Subscription WhenLoaded(Handler handler) const {
        if (!_isLoaded) {
            return Loaded.Subscribe(std::move(handler));
        }
        handler();
        return {};
    }

    // All of these need the tree.
    Core::SystemInfo& SystemInfo() const { return *_systemInfo; }
    Zelt::Settings::GameSettings& Settings() const { return *_settings; }
    Core::TutorialInfo& TutorialInfo() const { return *_tutorialInfo; }
    Core::World::WorldState& World() const { return *_world; }
    Core::OfflineEarnings& OfflineEarnings() const { return *_offlineEarnings; }
    Purchasing::Purchases& Purchases() const { return *_purchases; }
    Data::GameInfoStateData GetStateData() const;

    /// What a wall-clock timer of the record that the tree is built from had left when the record was saved. Nothing
    /// adds to it while the game is closed, so it is the longest that the timer can run now, for an owner that knows
    /// no length of its own. Without a save date, or without a game root (a world built alone), what is left now.
    static double LeftWhenSaved(const Zelt::Time::Timer::Data::TimerData& timer);

    Engine::Event<> Loaded;

private:
    bool _isLoaded = false;
    Zelt::Settings::GameSettings* _settings = nullptr;
    std::unique_ptr<Core::SystemInfo> _systemInfo;
    std::unique_ptr<Core::TutorialInfo> _tutorialInfo;
    std::unique_ptr<Core::World::WorldState> _world;
    std::unique_ptr<Core::OfflineEarnings> _offlineEarnings;
    std::unique_ptr<Purchasing::Purchases> _purchases;
    std::unique_ptr<Analytics::GameAnalytics> _gameAnalytics;
};

/// Starts the game scene's start-up steps as soon as the state is loaded. It stands first in its scene.
class GameInfoInitializer final : public Engine::Component {
public:
    struct Setup {
        Zelt::Initialization::Initializer& Initializer;
    };
    explicit GameInfoInitializer(Setup setup) : _initializer(setup.Initializer) {}

private:
    void OnCreate() override;

    Zelt::Initialization::Initializer& _initializer;
    Engine::Subscription _waiting;
};

} // namespace Game::Core
