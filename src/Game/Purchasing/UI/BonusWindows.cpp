/*
 * Connects the bonus windows and the profit display to the ads bonuses and their timers. Init
 * picks the timer and the length to show, OnCreate attaches the payout to the watched ad, and
 * OnEnable starts what is needed only while the window is enabled. Since the switch follows the
 * timer held by the display, Init has to run before OnEnable.
 */
#include "Game/Purchasing/UI/BonusWindows.h"

#include "Game/Purchasing/Purchases.h"
#include "Game/Purchasing/Reward/RewardAccrual.h"
#include "Zelt/Common/Extensions/ConversionExtension.h"
#include "Zelt/Localization/Localized.h"
#include "Zelt/ScientificNotation/ScientificNotationExtension.h"

namespace Game::Purchasing::UI {

using Zelt::ScientificNotation::ToScnString;

namespace {

Bonuses::AdsBonuses& AdsBonuses() {
    return Purchases::Instance().AdsBonuses;
}

// The caller has to keep the result; both users reset it in OnDisable and ask for a new one at the
// next enable.
Engine::Subscription KeepOnWhileRunning(ISwitch& running, const TimerDisplay& display) {
    return FollowRunning(display.Timer(), [&running](bool isRunning) { running.SetState(isRunning); });
}

} // namespace

namespace Windows {

void MoneyBonusWindow::Open() {
    // The amount is fixed here, so the ad later pays what the window showed, even if GetReward
    // would by then return another amount.
    _reward = AdsBonuses().MoneyBonus.GetReward();
    _setup.MoneyBonusDisplay.SetValue(ToScnString(_reward, 0));
    Window::Open();
}

// The windows listen to their ads for life: an ad that ends after its window has closed still pays, once.

void MoneyBonusWindow::OnCreate() {
    Window::OnCreate();
    ListenForLife(_setup.AdsWatching.Watched, [this] {
        Reward::RewardAccrual::Instance().Accrue(Game::Data::RewardType::Money, _reward);
        // Reported before Close, so the bonus counts as watched by the time the Closing handler
        // calls OnCanceled.
        AdsBonuses().MoneyBonus.OnWatched();
        if (IsShown()) {
            Close();
        }
    });
}

void MoneyBonusWindow::OnEnable() {
    ListenWhileEnabled(Closing, [] { AdsBonuses().MoneyBonus.OnCanceled(); });
}

void TimedBonusWindow::Describe(const Zelt::Time::Timer::ITimer& timer, std::string length) const {
    _setup.TimerDisplay.Init(timer);
    _setup.BonusDisplay.SetValue(std::move(length));
}

void TimedBonusWindow::OnEnable() {
    _following = KeepOnWhileRunning(_setup.TimerSwitch, _setup.TimerDisplay);
}

void ServiceTimeBonusWindow::Init() {
    using namespace Zelt::Time;
    Describe(AdsBonuses().ServiceTimeBonus.Timer,
             TimeConvertor::ToString(Bonuses::ServiceTimeBonus::ActionTime, TimeFormatType::MinutesWithText));
}

void ServiceTimeBonusWindow::OnCreate() {
    TimedBonusWindow::OnCreate();
    ListenForLife(Watched(), [this] {
        AdsBonuses().ServiceTimeBonus.Activate();
        if (IsShown()) {
            Close();
        }
    });
}

void ServiceTimeBonusWindow::OnEnable() {
    TimedBonusWindow::OnEnable();
    ListenWhileEnabled(Closing, [] { AdsBonuses().ServiceTimeBonus.OnCanceled(); });
}

void TemporaryMoneyBonusWindow::Init() {
    // BonusTime is in seconds; 1800 would be shown as 30.
    const double minutes = Zelt::Common::Extensions::FromSecondsToMinutes(Bonuses::TemporaryMoneyBonus::BonusTime);
    Describe(AdsBonuses().TemporaryMoneyBonus.Timer, ToScnString(minutes, 0));
}

void TemporaryMoneyBonusWindow::OnCreate() {
    TimedBonusWindow::OnCreate();
    // Does not close the window, so another ad can be watched for the same bonus.
    ListenForLife(Watched(), [] { AdsBonuses().TemporaryMoneyBonus.Activate(); });
}

} // namespace Windows

void Display::TemporaryMoneyBonusDisplay::Init() {
    _setup.TimerDisplay.Init(AdsBonuses().TemporaryMoneyBonus.Timer);
}

void Display::TemporaryMoneyBonusDisplay::OnEnable() {
    _following = KeepOnWhileRunning(_setup.ActiveSwitch, _setup.TimerDisplay);
}

} // namespace Game::Purchasing::UI
