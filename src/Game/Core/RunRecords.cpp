/*
 * Keeps the run's small records: play time, the save's identity, the tutorial flag and the terms
 * for offline earnings. Each is built from its part of the saved record and writes that part again
 * on request. Sums that a damaged save could push out of range are capped or saturated here, so
 * callers get bounded numbers.
 */
#include "Game/Core/RunRecords.h"

#include "Engine/Timing/Clock.h"
#include "Zelt/ZeltMath.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Game::Core {

using Zelt::ZeltMath::SaturatingSum;

namespace {

constexpr float BaseMultiplier = 0.5F;
constexpr int BaseTimeHours = 1;

// Far beyond what play can reach. They keep the earnings of a damaged save finite and not below zero.
constexpr float HighestMultiplier = 1e6F;
constexpr int MostTimeHours = 100'000;

} // namespace

std::int64_t TotalPlayTime::Read() {
    const auto run = static_cast<std::int64_t>(Engine::Clock::Current().Seconds());
    // Counts from the start of the run: with 100 seconds before it, readings at 12.7 and 13.2 give
    // 112 and 113. The minimum keeps the sum from overflowing.
    _time = std::min(_beforeRun, std::numeric_limits<std::int64_t>::max() - run) + run;
    return _time;
}

SystemInfo::SystemInfo(const Data::SystemInfoStateData& data)
    : Guid(data.Guid),
      DateSaved(data.DateSaved),
      FPS(data.FPS),
      _isGameRated(data.IsGameRated),
      _totalPlayTime(data.TotalPlayTime) {}

Data::SystemInfoStateData SystemInfo::GetStateData() {
    return {.BundleVersionCode = BundleVersionCode,
            .IsNew = false,
            .Guid = Guid,
            .DateSaved = Engine::ToFileTime(Engine::Now()),
            .TotalPlayTime = _totalPlayTime.Read(),
            .IsGameRated = _isGameRated,
            .FPS = FPS};
}

void TutorialInfo::SetComplete() {
    // The flag is set before the event, so handlers already see the tutorial as completed and a
    // nested call raises nothing.
    if (!std::exchange(_isCompleted, true)) {
        Completed.Raise();
    }
}

OfflineEarnings::OfflineEarnings(const Data::OfflineEarningsStateData& data, double secondsAway) : _bonus(data) {
    // The unpaid time lives in its own member, and the copy inside the bonus is unused until
    // GetStateData fills it in.
    _bonus.UnpaidSeconds = 0;
    AddUnpaidSeconds(static_cast<double>(data.UnpaidSeconds));
    AddUnpaidSeconds(secondsAway);
}

void OfflineEarnings::AddUnpaidSeconds(double seconds) {
    // A clock that was set back gives a time away below zero, which must not take back what is owed already; and a
    // damaged save may say anything.
    const double sum = static_cast<double>(_unpaidSeconds) + std::trunc(std::max(seconds, 0.0));
    // Each call drops its own fraction: 10 seconds owed and 3.9 added make 13. The cap is 100,000
    // hours, or 360,000,000 seconds.
    _unpaidSeconds = static_cast<std::int64_t>(std::clamp(sum, 0.0, MostTimeHours * 3600.0));
}

Data::OfflineEarningsStateData OfflineEarnings::GetStateData() const {
    Data::OfflineEarningsStateData data = _bonus;
    data.UnpaidSeconds = _unpaidSeconds;
    return data;
}

float OfflineEarnings::Multiplier() const {
    return std::clamp(_bonus.Multiplier + BaseMultiplier + _tempBonus.Multiplier, 0.0F, HighestMultiplier);
}

float OfflineEarnings::TimeHours() const {
    // A saved bonus of 2 and a bonus of 3 for this run give 6 hours with the base.
    const int hours = SaturatingSum(SaturatingSum(_bonus.TimeHours, _tempBonus.TimeHours), BaseTimeHours);
    return static_cast<float>(std::clamp(hours, 0, MostTimeHours));
}

void OfflineEarnings::AddTimeHourse(int hours) {
    _bonus.TimeHours = SaturatingSum(_bonus.TimeHours, hours);
}

void OfflineEarnings::AddTempTimeHours(int hours) {
    // Lasts for this run only, because GetStateData copies the permanent bonus and not this one.
    _tempBonus.TimeHours = SaturatingSum(_tempBonus.TimeHours, hours);
}

} // namespace Game::Core
