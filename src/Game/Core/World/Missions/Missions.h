#pragma once

#include "Game/Core/World/Missions/Goals.h"
#include "Game/Core/World/WorldStateData.h"
#include "Zelt/Common/Capabilities.h"
#include "Zelt/ItemCollection.h"

#include <optional>

namespace Game::Core::World::Missions {

/// A group's current mission. The one object serves each of the group's missions in turn.
class Mission final : public Zelt::Common::ICompletable<> {
public:
    explicit Mission(const Data::MissionStateData& data) : _savedProgress(data.Progress) {}

    /// Null before the first mission is set.
    const Game::Data::Configs::MissionConfig* Config() const { return _config; }
    /// The goal is reached, and the reward waits to be collected.
    bool IsCompleted() const { return _isCompleted; }
    std::string GetDescription() const { return _goal->GetDescription(); }
    std::string ProgressToString() const { return _goal->ProgressToString(); }

    /// A goal that is already reached completes at once, before Changed.
    void Set(const Game::Data::Configs::MissionConfig& config);
    /// No mission.
    void SetDefault();
    /// Pays the reward of a completed mission, and otherwise does nothing.
    void Collect();

    Data::MissionStateData GetStateData() const { return {.Progress = _savedProgress.value_or(_goal->Progress())}; }

    /// There is another mission, or none.
    Engine::Event<> Changed;
    Engine::Event<> Collected;
    /// Carries the progress, which never passes the target, and the target.
    Engine::Event<int, int> ProgressChanged;

private:
    void Replace(std::unique_ptr<Goals::IGoal> goal);
    void Report(int progress, int target);

    const Game::Data::Configs::MissionConfig* _config = nullptr;
    std::unique_ptr<Goals::IGoal> _goal = std::make_unique<Goals::EmptyGoal>();
    /// Kept for the first goal, and saved again as it is until then.
    std::optional<int> _savedProgress;
    bool _isCompleted = false;
    Engine::Subscription _following;
};

/// A chain of missions. Completed is raised when the last one has been collected.
class MissionGroup final : public Zelt::Common::ICompletable<> {
public:
    /// There is at least one mission, and they are in the order of their ids.
    MissionGroup(int groupId, const Data::MissionGroupStateData& data,
                 std::vector<const Game::Data::Configs::MissionConfig*> missions);

    /// One past the last mission's once the group is completed.
    int MissionId() const { return _missionId; }
    bool IsCompleted() const { return _isCompleted; }

    /// Moves on to the next mission. The missions window calls it once at start-up, and the group itself after that.
    void SetMission();

    Data::MissionGroupStateData GetStateData() const;

    const int GroupId;
    Missions::Mission Mission;
    /// Raised before the next mission is set.
    Engine::Event<> Collected;

private:
    void Complete();

    std::vector<const Game::Data::Configs::MissionConfig*> _missions;
    std::size_t _next = 0;
    int _missionId;
    bool _isCompleted = false;
    Engine::Subscription _following;
};

/// The groups, under their numbers from 1.
class MissionCollection final : public Zelt::ItemCollection<MissionGroup> {
public:
    explicit MissionCollection(const Data::MissionCollectionStateData& data);

    Data::MissionCollectionStateData GetStateData() const;
};

} // namespace Game::Core::World::Missions
