#pragma once

#include "Engine/Core/Event.h"
#include "Game/Data/Configs.h"

#include <memory>

namespace Game::Core::World::Missions::Goals {

/// Measures one mission against the live game.
class IGoal {
public:
    virtual ~IGoal() = default;

    virtual int TargetProgress() const = 0;
    virtual int Progress() const = 0;
    /// In the player's language.
    virtual std::string GetDescription() const = 0;
    virtual std::string ProgressToString() const = 0;
    /// Stops watching the game.
    virtual void Clear() = 0;

    /// Carries the progress and the target. Raised only on a change.
    Engine::Event<int, int> ProgressChanged;
};

/// Stands in while there is no mission.
class EmptyGoal final : public IGoal {
public:
    int TargetProgress() const override { return 0; }
    int Progress() const override { return 0; }
    std::string GetDescription() const override { return {}; }
    std::string ProgressToString() const override { return {}; }
    void Clear() override {}
};

/// The goal that the mission's type names, measured at once. Only a play-time goal starts from the saved progress.
/// The room and the item that the mission is about must exist.
std::unique_ptr<IGoal> MakeGoal(const Game::Data::Configs::MissionConfig& config, int savedProgress);

} // namespace Game::Core::World::Missions::Goals
