#pragma once

#include "Engine/Core/Math.h"
#include "Game/Purchasing/PurchasesStateData.h"
#include "Zelt/Boosters/Booster.h"
#include "Zelt/Time/Timer/TimeTimer.h"

// The four rewards for watching an ad. All their times are on the wall clock.

namespace Game::Purchasing::Bonuses {

/// A bonus that the game offers by itself now and then. When it is due is not saved.
class RecurringBonus : Engine::Pinned {
public:
    bool IsReady() const;
    /// The player took it: the next offer comes after the long pause.
    void OnWatched() { Postpone(_pauseTimeSeconds); }
    /// The player declined: it comes after the short pause. Does nothing unless the offer is ready.
    void OnCanceled();

    /// The offer was taken or declined.
    Engine::Event<> Watched;

protected:
    /// The first offer of a run comes after the short pause.
    RecurringBonus(int pauseTimeSeconds, int canceledPauseTimeSeconds);

private:
    void Postpone(int seconds);

    int _pauseTimeSeconds;
    int _canceledPauseTimeSeconds;
    /// How long the pause before the next offer is. A clock set back prolongs it, but never beyond that.
    int _pauseSeconds;
    /// Brought forward when the clock is found set back, which any look at it may find.
    mutable Engine::Instant _nextSentenceTime;
};

/// Some minutes of profit at once.
class MoneyBonus final : public RecurringBonus {
public:
    /// The fewest and the most.
    static constexpr Engine::Vector2 MultiplierMinutes{8, 11};

    MoneyBonus();

    /// Draws another amount with each call, and pays nothing.
    double GetReward() const;
};

/// Every service place serves at once while the timer runs. It is not saved.
class ServiceTimeBonus final : public RecurringBonus {
public:
    /// In seconds.
    static constexpr int ActionTime = 120;

    ServiceTimeBonus();

    /// Starts or extends the bonus, and counts as taking the offer.
    void Activate();

    Zelt::Time::Timer::TimeTimer Timer;

private:
    Engine::Subscription _following;
};

/// A booster that is active while a saved timer runs.
class TimedBonus : Engine::Pinned {
public:
    /// Starts or extends the bonus.
    void Activate(double seconds) { Timer.Add(seconds); }

    Zelt::Time::Timer::TimeTimer Timer;

protected:
    TimedBonus(const Zelt::Time::Timer::Data::TimerData& timer, double factor);

    const Zelt::Boosters::Common::IBooster& Booster() const { return _booster; }

private:
    Zelt::Boosters::Common::Booster _booster;
    Engine::Subscription _following;
};

/// Doubles what every room yields, energy included.
class TemporaryMoneyBonus final : public TimedBonus {
public:
    /// In seconds.
    static constexpr int BonusTime = 1200;

    explicit TemporaryMoneyBonus(const Data::TemporaryMoneyBonusStateData& data);

    void Activate(double seconds = BonusTime) { TimedBonus::Activate(seconds); }
    Data::TemporaryMoneyBonusStateData GetStateData() const { return {.TimerData = Timer.GetData()}; }

    const Zelt::Boosters::Common::IBooster& MoneyBonus = Booster();
};

/// Triples the experience that administrators get from visitors.
class AdministratorsBonus final : public TimedBonus {
public:
    explicit AdministratorsBonus(const Data::AdministratorsBonusStateData& data);

    Data::AdministratorsBonusStateData GetStateData() const { return {.TimerData = Timer.GetData()}; }

    const Zelt::Boosters::Common::IBooster& Bonus = Booster();
};

class AdsBonuses {
public:
    explicit AdsBonuses(const Data::AdsBonusesStateData& data)
        : TemporaryMoneyBonus(data.TemporaryMoneyBonus), AdministratorsBonus(data.AdministratorsBonus) {}

    Data::AdsBonusesStateData GetStateData() const {
        return {.TemporaryMoneyBonus = TemporaryMoneyBonus.GetStateData(),
                .AdministratorsBonus = AdministratorsBonus.GetStateData()};
    }

    Bonuses::ServiceTimeBonus ServiceTimeBonus;
    Bonuses::MoneyBonus MoneyBonus;
    Bonuses::TemporaryMoneyBonus TemporaryMoneyBonus;
    Bonuses::AdministratorsBonus AdministratorsBonus;
};

} // namespace Game::Purchasing::Bonuses
