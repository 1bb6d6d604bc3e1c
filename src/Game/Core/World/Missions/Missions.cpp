/*
 * Leads the player through chains of missions, one current mission to a group. A goal's progress
 * reaches Mission through Report, which marks the mission completed; Collect then pays, and its
 * Collected event makes the group set the next mission. A group saves only the current mission's
 * id and progress, and finds its place in the chain again from the id.
 */
#include "Game/Core/World/Missions/Missions.h"

#include "Game/Data/Assets.h"
#include "Game/Data/Catalogue.h"
#include "Game/Purchasing/Reward/RewardAccrual.h"

namespace Game::Core::World::Missions {

using Game::Data::Configs::MissionConfig;

void Mission::Set(const MissionConfig& config) {
    _config = &config;
    // The saved progress is read for the new goal before Replace drops it, so only the first goal
    // after loading can start from it.
    Replace(Goals::MakeGoal(config, _savedProgress.value_or(0)));
    _following = _goal->ProgressChanged.Subscribe([this](int progress, int target) { Report(progress, target); });
    // The goal measured itself in its constructor, before anyone could subscribe, so its first
    // state has to be reported by hand.
    Report(_goal->Progress(), _goal->TargetProgress());
    Changed.Raise();
}

void Mission::SetDefault() {
    Replace(std::make_unique<Goals::EmptyGoal>());
    Changed.Raise();
}

void Mission::Collect() {
    if (_isCompleted) {
        Purchasing::Reward::RewardAccrual::Instance().Accrue(_config->RewardType, _config->RewardCount);
        // The completed flag is left set here; Replace clears it when the group answers Collected
        // with the next mission, so a second call pays nothing.
        _goal->Clear();
        Collected.Raise();
    }
}

void Mission::Replace(std::unique_ptr<Goals::IGoal> goal) {
    _goal = std::move(goal);
    _savedProgress.reset();
    _isCompleted = false;
}

void Mission::Report(int progress, int target) {
    ProgressChanged.Raise(progress, target);
    // The exchange lets Completed through once for each mission, however many reports follow.
    if (progress >= target && !std::exchange(_isCompleted, true)) {
        Completed.Raise();
    }
}

MissionGroup::MissionGroup(int groupId, const Data::MissionGroupStateData& data,
                           std::vector<const MissionConfig*> missions)
    : GroupId(groupId), Mission(data.Mission), _missions(std::move(missions)), _missionId(std::max(data.MissionId, 1)) {
    // Resumes by id, not by position: with ids 1 to 4 and a saved 3, two missions are skipped and
    // mission 3 is set next.
    while (_next < _missions.size() && _missions[_next]->Id < _missionId) {
        ++_next;
    }
    if (_next == _missions.size()) {
        Complete();
    }
    _following = Mission.Collected.Subscribe([this] {
        Collected.Raise();
        SetMission();
    });
}

void MissionGroup::SetMission() {
    if (_next == _missions.size()) {
        Complete();
        Mission.SetDefault();
        return;
    }
    const MissionConfig& config = *_missions[_next++];
    _missionId = config.Id;
    Mission.Set(config);
}

Data::MissionGroupStateData MissionGroup::GetStateData() const {
    return {.GroupId = GroupId, .MissionId = _missionId, .Mission = Mission.GetStateData()};
}

void MissionGroup::Complete() {
    // With a last id of 12 this saves 13, so the next load skips the whole chain.
    _missionId = _missions.back()->Id + 1;
    if (!std::exchange(_isCompleted, true)) {
        Completed.Raise();
    }
}

MissionCollection::MissionCollection(const Data::MissionCollectionStateData& data) {
    for (auto& missions : Game::Data::Catalogue::MissionGroups()) {
        // Groups are numbered by their place in the catalogue, so changing that order would hand
        // saved progress to another group.
        const int id = Count() + 1;
        const auto saved = std::ranges::find(data.Groups, id, &Data::MissionGroupStateData::GroupId);
        AddItem(id, id, saved != data.Groups.end() ? *saved : Data::MissionGroupStateData(), std::move(missions));
    }
}

Data::MissionCollectionStateData MissionCollection::GetStateData() const {
    return {.Groups = Game::Data::RecordsOf(*this)};
}

} // namespace Game::Core::World::Missions
