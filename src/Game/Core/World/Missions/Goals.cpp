/*
 * Turns a mission's config into an object that watches the live game and reports how far the
 * player has come. MakeGoal picks the class; its constructor subscribes to a room, an item or the
 * frame tick and then measures once. Every later measurement passes through SetProgress, which
 * limits the value, stops the watching at the target and raises ProgressChanged. Goals hold
 * references to rooms, items and configs, so these must outlive them.
 */
#include "Game/Core/World/Missions/Goals.h"

#include "Game/Core/World/BuildingState.h"
#include "Zelt/Localization/Format.h"
#include "Zelt/Localization/Localization.h"
#include "Zelt/Time/TimeConvertor.h"
#include "Zelt/Time/Timer/TimerTicker.h"

#include <cmath>

namespace Game::Core::World::Missions::Goals {

using Game::Data::MissionType;
using Game::Data::Configs::MissionConfig;
using Improved::ImprovedState;
using Rooms::RoomState;

namespace {

std::string Text(std::string_view key) {
    return Zelt::Localization::Localization::Instance().GetValue(key);
}

/// A goal that counts up to a target.
class CountingGoal : public IGoal {
public:
    int TargetProgress() const final { return _target; }
    int Progress() const final { return _progress; }
    std::string ProgressToString() const override { return fmt::format("{0}/{1}", _progress, _target); }
    void Clear() final { _watching.Silence(); }

protected:
    CountingGoal(const MissionConfig& config, int target) : _config(config), _target(target) {}

    const MissionConfig& Config() const { return _config; }

    std::string Describe(std::initializer_list<std::string> values) const {
        return Zelt::Localization::Format(Text(_config.Description), values);
    }

    /// Listens until the target is reached.
    void Watch(Engine::Subscription watching) { _watching = std::move(watching); }

    // The one place where progress changes. With a target of 60, a value of 75 is stored as 60.
    // The target must not be negative, since std::clamp needs its lower bound to be no greater
    // than its upper one.
    void SetProgress(int progress) {
        progress = std::clamp(progress, 0, _target);
        // Once the target is reached the subscription is silenced, so a later change in the game
        // cannot take the progress back.
        if (progress == _target) {
            Clear();
        }
        // The new value is stored before the event is raised, so a listener that asks for
        // Progress() gets the same number. An unchanged value raises nothing.
        if (std::exchange(_progress, progress) != progress) {
            ProgressChanged.Raise(progress, _target);
        }
    }

    /// Counts 1 as soon as the room or the item is open.
    void AwaitOpen(const Zelt::Common::Openable& subject) {
        // The callback captures this, so the goal must stay at its address; MakeGoal therefore
        // builds it on the heap.
        const auto measure = [this, &subject] { SetProgress(subject.IsOpen() ? 1 : 0); };
        Watch(subject.OpenChanged.Subscribe(measure));
        // Measured after Watch, not before: if the subject is open already, SetProgress silences
        // the subscription just made. The other way round, a finished goal would go on listening.
        measure();
    }

    /// Counts 1 as soon as the item has the mission's level.
    void AwaitLevel(const ImprovedState& item) {
        const auto measure = [this, &item] {
            // The mission's TargetProgress is a level here, not a count. With 5 asked for, level 4
            // gives 0 and levels 5 and 6 give 1.
            SetProgress(item.Upgrade.Level.Value() >= _config.TargetProgress ? 1 : 0);
        };
        Watch(item.Upgrade.Level.ValueChanged.Subscribe(measure));
        measure();
    }

private:
    const MissionConfig& _config;
    int _target;
    int _progress = 0;
    Engine::Subscription _watching;
};

class RoomGoal : public CountingGoal {
public:
    std::string GetDescription() const final {
        return Describe({Text(_room.Config.Name), std::to_string(Config().TargetProgress)});
    }

protected:
    // The target is 1 because a room either meets the goal or does not. The level that an upgrade
    // asks for stays in the config, where AwaitLevel and the description read it.
    RoomGoal(const MissionConfig& config, const RoomState& room) : CountingGoal(config, 1), _room(room) {}

private:
    const RoomState& _room;
};

class PurchaseRoom final : public RoomGoal {
public:
    PurchaseRoom(const MissionConfig& config, const RoomState& room) : RoomGoal(config, room) { AwaitOpen(room); }
};

class UpgradeRoom final : public RoomGoal {
public:
    UpgradeRoom(const MissionConfig& config, const RoomState& room) : RoomGoal(config, room) {
        // A room's level is the level of its improvement.
        AwaitLevel(room.Improvement);
    }
};

enum class Aim { Purchase, Upgrade };

/// About one item of the room's Service or Content.
template <auto Items, Aim Asked>
class ItemGoal final : public CountingGoal {
public:
    ItemGoal(const MissionConfig& config, const RoomState& room)
        : CountingGoal(config, config.ContentRequiredCount),
          _room(room),
          _item(*(room.*Items).TryGetItem(config.TotalContentIds)) {
        // Decided at compile time, so each alias below contains just one of the two ways of
        // watching.
        if constexpr (Asked == Aim::Purchase) {
            AwaitOpen(_item);
        } else {
            AwaitLevel(_item);
        }
    }

    std::string GetDescription() const override {
        return Describe({std::to_string(TargetProgress()), Text(_item.Config.Name), Text(_room.Config.Name),
                         std::to_string(Config().TargetProgress)});
    }

private:
    const RoomState& _room;
    const ImprovedState& _item;
};

using PurchaseServicePlaces = ItemGoal<&RoomState::Service, Aim::Purchase>;
using PurchaseContents = ItemGoal<&RoomState::Content, Aim::Purchase>;
using UpgradeServicePlaces = ItemGoal<&RoomState::Service, Aim::Upgrade>;
using UpgradeContents = ItemGoal<&RoomState::Content, Aim::Upgrade>;

/// Counts frame time, so not the time while the game is paused or closed.
class PlayTimeGoal final : public CountingGoal {
public:
    PlayTimeGoal(const MissionConfig& config, int seconds) : CountingGoal(config, config.TargetProgress) {
        Watch(Zelt::Time::Timer::TimerTicker::Instance().TimeTick.Subscribe([this](float passed) { Count(passed); }));
        // Runs after Watch, so a saved time that already reaches the target stops the ticks at
        // once.
        SetProgress(seconds);
    }

    std::string GetDescription() const override { return Describe({Duration(TargetProgress())}); }
    std::string ProgressToString() const override { return Duration(Progress()); }

private:
    static std::string Duration(int seconds) {
        return Zelt::Time::TimeConvertor::ToString(seconds, Zelt::Time::TimeFormatType::TwoValuesWithText);
    }

    void Count(float passed) {
        double whole = 0;
        // Frames are far shorter than a second, so the fraction is carried over instead of being
        // cut off each time. With 0.75 left over and 0.5 passed, 1.25 counts 1 second and keeps
        // 0.25.
        _tick = std::modf(_tick + passed, &whole);
        SetProgress(Progress() + static_cast<int>(whole));
    }

    /// The fraction of a second that is not counted yet.
    double _tick = 0;
};

} // namespace

std::unique_ptr<IGoal> MakeGoal(const MissionConfig& config, int savedProgress) {
    // Null if no room has that id. The play-time and Null missions never use the pointer, so they
    // need no room; every other type dereferences it.
    const RoomState* room = BuildingState::Instance().Rooms.TryGetItem(config.RoomId);
    switch (config.MissionType) {
    case MissionType::PurchaseRoom:
        return std::make_unique<PurchaseRoom>(config, *room);
    case MissionType::PurchaseServicePlace:
        return std::make_unique<PurchaseServicePlaces>(config, *room);
    case MissionType::PurchaseContent:
        return std::make_unique<PurchaseContents>(config, *room);
    case MissionType::UpgradeRoom:
        return std::make_unique<UpgradeRoom>(config, *room);
    case MissionType::UpgradeServicePlace:
        return std::make_unique<UpgradeServicePlaces>(config, *room);
    case MissionType::UpgradeContent:
        return std::make_unique<UpgradeContents>(config, *room);
    case MissionType::PlayTime:
        // The other goals read their state from the game itself, but played time exists nowhere
        // else, so it has to come from the save.
        return std::make_unique<PlayTimeGoal>(config, savedProgress);
    case MissionType::Null:
        break;
    }
    // Reached for the Null type, and for a value outside the enum.
    return std::make_unique<EmptyGoal>();
}

} // namespace Game::Core::World::Missions::Goals
