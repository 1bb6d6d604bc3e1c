/*
 * Shows the current mission of each group, the progress towards the free chest, and a marker for
 * finished missions. MissionsWindow::Init pairs displays with groups; each display gives its group
 * a mission and hands it to a MissionItem, which redraws on the mission's events. A request to be
 * taken to a mission's place climbs from item to display to window through three Solved events,
 * and the window closes itself before raising the last one.
 */
#include "Game/UI/Windows/MissionsWindow.h"

#include "Engine/Interface/Controls.h"
#include "Engine/Interface/Text.h"
#include "Engine/Scene/Object.h"
#include "Game/Core/World/WorldState.h"
#include "Game/Purchasing/Purchases.h"

#include <algorithm>

namespace Game::UI::Windows::Missions {

using Core::World::WorldState;
using Core::World::Missions::Mission;
using Core::World::Missions::MissionGroup;
using Purchasing::Offers::Chests::FreeMissionsChest;

namespace {

/// Whether MissionSolveHandler has a place to take the player to. A place in a room is reached only once the room
/// is open; the room itself is offered while it is closed.
bool LeadsSomewhere(const Mission& mission) {
    const auto* config = mission.Config();
    // Without a config there is no room either, so the single null check below covers both, and
    // config can be read after it.
    const auto* room = config != nullptr ? WorldState::Instance().Building.Rooms.TryGetItem(config->RoomId) : nullptr;
    if (room == nullptr) {
        return false;
    }
    return config->MissionType == Data::MissionType::PurchaseRoom ||
           ((config->IsAboutServicePlace() || config->IsAboutContent()) && room->IsOpen());
}

} // namespace

void MissionItem::Init(Mission& mission) {
    _mission = &mission;
    ListenForLife(_setup.CollectButton.Clicked, [this] { _mission->Collect(); });
    ListenForLife(_setup.SolveButton.Clicked, [this] { Solved.Raise(*_mission); });
    FollowAnew();
}

Engine::Subscription MissionItem::Follow() {
    auto following = NowAndOn(_mission->Changed, [this] { ShowMission(); });
    following += _mission->ProgressChanged.Subscribe([this] { ShowProgress(); });
    following += _mission->Completed.Subscribe([this] { ShowCompleted(); });
    // Whether the solve button is shown depends on a room being open. The item keeps the same
    // Mission object while its content changes, and with it the room concerned, so every room is
    // watched and not just the present one.
    for (const auto& room : WorldState::Instance().Building.Rooms) {
        following += room.OpenChanged.Subscribe([this] { ShowCompleted(); });
    }
    return following;
}

void MissionItem::ShowProgress() const {
    _setup.ProgressDisplay.SetText(_mission->ProgressToString());
}

void MissionItem::ShowCompleted() const {
    _setup.CompleteSwitch.SetState(_mission->IsCompleted());
    _setup.SolveButton.Owner().SetActive(!_mission->IsCompleted() && LeadsSomewhere(*_mission));
}

void MissionItem::ShowMission() const {
    ShowCompleted();
    ShowProgress();
    _setup.Description.SetText(_mission->GetDescription());
    // Without a config the reward display keeps its last value.
    if (const auto* config = _mission->Config()) {
        _setup.RewardDisplay.SetValue(config->RewardCount);
    }
}

void MissionGroupDisplay::Init(MissionGroup& group) {
    // Has to come before the item's Init, which draws the mission at once.
    group.SetMission();
    _setup.MissionItem.Init(group.Mission);
    ListenForLife(_setup.MissionItem.Solved, [this](Mission& mission) { Solved.Raise(mission); });

    // Used both as the listener and for the first drawing. It keeps a reference to the group,
    // which has to outlive this display.
    const auto show = [this, &group] {
        _setup.MissionItem.Owner().SetActive(!group.IsCompleted());
        _setup.AvailableMissionState.SetState(group.IsCompleted());
    };
    ListenForLife(group.Completed, show);
    show();
}

void FreeMissionsChestDisplay::Init(FreeMissionsChest& chest) {
    _missionsChest = &chest;
    ListenForLife(_setup.ReceiveButton.Clicked, [this] { _missionsChest->TryGetFreeChest(); });
    FollowAnew();
}

Engine::Subscription FreeMissionsChestDisplay::Follow() {
    return NowAndOn(_missionsChest->ValueChanged, [this] {
        const int counter = _missionsChest->CollectedMissionsCounter();
        // The cast makes this a fractional division: 3 missions in a cycle of 10 fill 0.3 of the
        // bar, where whole numbers would give 0.
        _setup.ProgressBar.SetValue(static_cast<float>(counter) / FreeMissionsChest::Cycle);
        _setup.ProgressDisplay.SetValue(fmt::format("{0}/{1}", counter, FreeMissionsChest::Cycle));
        // The counter may go past the cycle, as 12/10, and the chest still counts as available.
        _setup.AvailableSwitch.SetState(counter >= FreeMissionsChest::Cycle);
    });
}

void MissionsWindow::Init() {
    int id = 0;
    for (MissionGroupDisplay* display : _missionGroups) {
        // The id is raised before the lookup, so the first display gets group 1, the second group
        // 2. A display without a group stops Init with an error, while a group without a display
        // is given no mission by this loop.
        MissionGroup* group = WorldState::Instance().Missions.TryGetItem(++id);
        if (group == nullptr) {
            throw Engine::Error("\"{}\" has no mission group {} to show", Owner().Path(), id);
        }
        display->Init(*group);
        ListenForLife(display->Solved, [this](Mission& mission) {
            Close();
            Solved.Raise(mission);
        });
    }
    _chestDisplay.Init(Purchasing::Purchases::Instance().Chests.FreeMissionsChest);
}

void MissionCompletedChecker::Init() {
    const auto& groups = WorldState::Instance().Missions;
    // Looks through all groups each time, since one mission being replaced does not clear the
    // marker if another is still waiting.
    const auto check = [this, &groups] {
        _market.SetActive(
            std::ranges::any_of(groups, [](const MissionGroup& group) { return group.Mission.IsCompleted(); }));
    };
    for (const MissionGroup& group : groups) {
        ListenForLife(group.Mission.Completed, check);
        // Completed can only call for the marker; Changed is needed to take it away when a
        // finished mission gives way to a new one.
        ListenForLife(group.Mission.Changed, check);
    }
    // Covers missions that were complete before the listeners were added.
    check();
}

} // namespace Game::UI::Windows::Missions
