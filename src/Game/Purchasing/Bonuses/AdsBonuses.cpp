/*
 * Times the offers of the ad bonuses and switches their effects on and off. A RecurringBonus holds
 * the moment of its next offer, which taking or declining moves through Postpone. The effects hang
 * on the Started and Stopped events of the timers, so activating a bonus only has to add time. The
 * boosters are handed to the rooms during construction, so BuildingState has to be available by
 * then.
 */
#include "Game/Purchasing/Bonuses/AdsBonuses.h"

#include "Engine/Core/Random.h"
#include "Game/Core/GameInfo.h"
#include "Game/Core/World/BuildingState.h"
#include "Game/Purchasing/Reward/RewardAccrual.h"

#include <algorithm>

namespace Game::Purchasing::Bonuses {

using Core::World::BuildingState;
using Core::World::Rooms::RoomState;
using Core::World::Rooms::Service::ServicePlaceState;

RecurringBonus::RecurringBonus(int pauseTimeSeconds, int canceledPauseTimeSeconds)
    : _pauseTimeSeconds(pauseTimeSeconds),
      _canceledPauseTimeSeconds(canceledPauseTimeSeconds),
      _pauseSeconds(canceledPauseTimeSeconds),
      _nextSentenceTime(Engine::AddSeconds(Engine::Now(), canceledPauseTimeSeconds)) {}

bool RecurringBonus::IsReady() const {
    const Engine::Instant now = Engine::Now();
    // Caps the wait at one pause from now. With a pause of 120 set at second 1000 the offer is due
    // at 1120; if the clock then goes back to 400, it becomes due at 520.
    _nextSentenceTime = std::min(_nextSentenceTime, Engine::AddSeconds(now, _pauseSeconds));
    return now >= _nextSentenceTime;
}

void RecurringBonus::OnCanceled() {
    // Without this check, declining during the long pause would replace it with the short one and
    // bring the offer forward.
    if (IsReady()) {
        Postpone(_canceledPauseTimeSeconds);
    }
}

void RecurringBonus::Postpone(int seconds) {
    // Set before Watched is raised, so that a handler calling IsReady is measured against the new
    // pause and not the previous one.
    _pauseSeconds = seconds;
    _nextSentenceTime = Engine::AddSeconds(Engine::Now(), seconds);
    Watched.Raise();
}

MoneyBonus::MoneyBonus() : RecurringBonus(/*pauseTimeSeconds=*/120, /*canceledPauseTimeSeconds=*/60) {}

double MoneyBonus::GetReward() const {
    // The amount shown and the amount paid agree only if the caller keeps the result of a single
    // call.
    const float minutes = Engine::Random::Shared().Range(MultiplierMinutes.x, MultiplierMinutes.y);
    return Reward::RewardAccrual::Instance().MoneyProfitCalculator().Calculate(minutes);
}

ServiceTimeBonus::ServiceTimeBonus() : RecurringBonus(/*pauseTimeSeconds=*/300, /*canceledPauseTimeSeconds=*/150) {
    _following += Timer.Started.Subscribe([] { ServicePlaceState::SetInstantService(true); });
    _following += Timer.Stopped.Subscribe([] { ServicePlaceState::SetInstantService(false); });
}

void ServiceTimeBonus::Activate() {
    // Time is added first, so the timer has it when Watched is raised.
    Timer.Add(ActionTime);
    OnWatched();
}

// A restored timer may be running before anything is subscribed to it, so the booster takes its
// first state from IsActive. That relies on Timer being declared before _booster.
TimedBonus::TimedBonus(const Zelt::Time::Timer::Data::TimerData& timer, double factor)
    // It holds as many runs as were taken, which the record does not tell; but it held no more than when it was saved.
    : Timer(timer, Core::GameInfo::LeftWhenSaved(timer)), _booster(factor, Timer.IsActive()) {
    _following += Timer.Started.Subscribe([this] { _booster.SetActive(true); });
    _following += Timer.Stopped.Subscribe([this] { _booster.SetActive(false); });
}

TemporaryMoneyBonus::TemporaryMoneyBonus(const Data::TemporaryMoneyBonusStateData& data)
    : TimedBonus(data.TimerData, /*factor=*/2) {
    for (RoomState& room : BuildingState::Instance().Rooms) {
        if (room.Content.ProfitType != Game::Data::ImprovedBonusType::Flow) {
            // MoneyBonus is this class's booster reference here, not the bonus type of the same
            // name.
            room.Content.Profit.BoosterGroup.Add(MoneyBonus);
        }
    }
}

AdministratorsBonus::AdministratorsBonus(const Data::AdministratorsBonusStateData& data)
    : TimedBonus(data.TimerData, /*factor=*/3) {
    BuildingState::Instance().Rooms.BoostAdministrators(Bonus);
}

} // namespace Game::Purchasing::Bonuses
