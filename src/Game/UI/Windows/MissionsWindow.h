#pragma once

#include "Game/UI/Following.h"
#include "Zelt/Initialization/Initiation.h"
#include "Zelt/Localization/Localized.h"
#include "Zelt/Progress/ProgressBars.h"
#include "Zelt/Switches/State.h"
#include "Zelt/UI/Windows/Window.h"

namespace Game::Core::World::Missions {
class Mission;
class MissionGroup;
} // namespace Game::Core::World::Missions
namespace Game::Purchasing::Offers::Chests {
class FreeMissionsChest;
}

namespace Game::UI::Windows::Missions {

/// A group's current mission.
class MissionItem final : public Following<> {
public:
    struct Setup {
        Engine::Text& Description;
        Engine::Text& ProgressDisplay;
        Zelt::Localization::Localized::Localized& RewardDisplay;
        Zelt::Switches::Common::ISwitch& CompleteSwitch;
        Engine::Button& SolveButton;
        Engine::Button& CollectButton;
    };

    explicit MissionItem(Setup setup) : _setup(setup) {}

    void Init(Core::World::Missions::Mission& mission);

    /// The player asks to be taken to the place that the mission is about.
    Engine::Event<Core::World::Missions::Mission&> Solved;

private:
    Engine::Subscription Follow() override;
    void ShowProgress() const;
    void ShowCompleted() const;
    void ShowMission() const;

    Setup _setup;
    Core::World::Missions::Mission* _mission = nullptr;
};

class MissionGroupDisplay final : public Engine::Component {
public:
    struct Setup {
        /// On once the group has no missions left.
        Zelt::Switches::Common::ISwitch& AvailableMissionState;
        Missions::MissionItem& MissionItem;
    };

    explicit MissionGroupDisplay(Setup setup) : _setup(setup) {}

    /// Also gives the group its first mission of this run.
    void Init(Core::World::Missions::MissionGroup& group);

    Engine::Event<Core::World::Missions::Mission&> Solved;

private:
    Setup _setup;
};

/// The way to the chest that collected missions earn.
class FreeMissionsChestDisplay final : public Following<> {
public:
    struct Setup {
        Zelt::Progress::ProgressBar& ProgressBar;
        Zelt::Localization::Localized::Localized& ProgressDisplay;
        Zelt::Switches::Common::ISwitch& AvailableSwitch;
        Engine::Button& ReceiveButton;
    };

    explicit FreeMissionsChestDisplay(Setup setup) : _setup(setup) {}

    void Init(Purchasing::Offers::Chests::FreeMissionsChest& chest);

private:
    Engine::Subscription Follow() override;

    Setup _setup;
    Purchasing::Offers::Chests::FreeMissionsChest* _missionsChest = nullptr;
};

/// Until its Init has run, no group has a mission.
class MissionsWindow final : public Zelt::UI::Windows::Window, public Zelt::Initialization::IThreadInitiation {
public:
    struct Setup {
        Window::Setup Frame;
        FreeMissionsChestDisplay& ChestDisplay;
        /// For the groups from 1 on; no more than there are.
        std::vector<MissionGroupDisplay*> MissionGroups;
    };

    explicit MissionsWindow(Setup setup)
        : Window(std::move(setup.Frame)),
          _chestDisplay(setup.ChestDisplay),
          _missionGroups(std::move(setup.MissionGroups)) {}

    void Init() override;

    /// Raised after the window has been told to close.
    Engine::Event<Core::World::Missions::Mission&> Solved;

private:
    FreeMissionsChestDisplay& _chestDisplay;
    std::vector<MissionGroupDisplay*> _missionGroups;
};

/// Shows a marker while a mission's reward waits to be collected.
class MissionCompletedChecker final : public Engine::Component, public Zelt::Initialization::IThreadInitiation {
public:
    struct Setup {
        Engine::Object& Marker;
    };

    explicit MissionCompletedChecker(Setup setup) : _market(setup.Marker) {}

    void Init() override;

private:
    Engine::Object& _market;
};

} // namespace Game::UI::Windows::Missions
