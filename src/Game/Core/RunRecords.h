#pragma once

#include "Engine/Core/Event.h"
#include "Game/Core/GameInfoStateData.h"

// The small things that hang directly below the game's root.

namespace Game::Core {

/// Seconds of frame time, over all runs, which the record holds whole. Each reading counts this run's frame time from
/// its start, so that readings lose no fraction between them: a run loses only what its last reading leaves over.
class TotalPlayTime {
public:
    explicit TotalPlayTime(std::int64_t seconds) : _beforeRun(seconds), _time(seconds) {}

    /// As of the last reading.
    std::int64_t Time() const { return _time; }
    /// The seconds before this run and the whole seconds of this run so far.
    std::int64_t Read();

private:
    std::int64_t _beforeRun;
    std::int64_t _time;
};

/// The save's identity and totals.
class SystemInfo {
public:
    static constexpr int BundleVersionCode = Data::CurrentVersion;

    explicit SystemInfo(const Data::SystemInfoStateData& data);

    bool IsGameRated() const { return _isGameRated; }
    void OnGameRated() { _isGameRated = true; }
    /// As of the last record.
    std::int64_t TotalPlayTime() const { return _totalPlayTime.Time(); }

    /// Dated now. Takes a reading of the play time.
    Data::SystemInfoStateData GetStateData();

    const std::string Guid;
    /// The file time of the record that this run started from.
    const std::int64_t DateSaved;
    /// The frame rate that the player chose.
    int FPS;

private:
    bool _isGameRated;
    Core::TotalPlayTime _totalPlayTime;
};

class TutorialInfo {
public:
    explicit TutorialInfo(const Data::TutorialInfoStateData& data) : _isCompleted(data.IsTutorialCompleted) {}

    bool IsTutorialCompleted() const { return _isCompleted; }
    /// Acts once.
    void SetComplete();

    Data::TutorialInfoStateData GetStateData() const { return {.IsTutorialCompleted = _isCompleted}; }

    Engine::Event<> Completed;

private:
    bool _isCompleted;
};

/// The terms on which the building earns while the player is away. Each has a base, a permanent bonus that is saved,
/// and a bonus for this run only. It also keeps the time away until it has been paid for, so that a quit before then
/// carries it over to the next run.
class OfflineEarnings {
public:
    /// `secondsAway`: between the record's save and this run.
    OfflineEarnings(const Data::OfflineEarningsStateData& data, double secondsAway);

    /// The share of the usual profit.
    float Multiplier() const;
    /// The longest absence that is paid for.
    float TimeHours() const;

    /// This run's earnings have been offered.
    bool IsReceived() const { return _isReceived; }
    void Receive() { _isReceived = true; }

    /// In whole seconds, not bounded by TimeHours, which may still grow.
    double UnpaidSeconds() const { return static_cast<double>(_unpaidSeconds); }
    /// Seconds below zero add nothing.
    void AddUnpaidSeconds(double seconds);
    /// Paid for, or forfeit.
    void ClearUnpaidSeconds() { _unpaidSeconds = 0; }

    void AddMultiplier(float multiplier) { _bonus.Multiplier += multiplier; }
    void AddTimeHourse(int hours);
    void AddTempMultiplier(float multiplier) { _tempBonus.Multiplier += multiplier; }
    void AddTempTimeHours(int hours);

    Data::OfflineEarningsStateData GetStateData() const;

private:
    Data::OfflineEarningsStateData _bonus;
    std::int64_t _unpaidSeconds = 0;
    Data::OfflineEarningsStateData _tempBonus;
    bool _isReceived = false;
};

} // namespace Game::Core
