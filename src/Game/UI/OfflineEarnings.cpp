/*
 * Turns time away into a reward and pays it when the window closes. The offer gathers unpaid
 * seconds, caps them, works out the reward and opens the window. Every way of closing passes
 * through Pay, which empties the pending reward so that it is paid once. The unpaid seconds are
 * cleared on payment or when no window is due, not on opening, so they stay owed while the window
 * is up.
 */
#include "Game/UI/OfflineEarnings.h"

#include "Engine/Interface/Text.h"
#include "Game/Core/GameInfo.h"
#include "Game/Core/World/GameCurrency.h"
#include "Game/Purchasing/Reward/RewardAccrual.h"
#include "Zelt/Localization/Localized.h"
#include "Zelt/Progress/ProgressBars.h"
#include "Zelt/Saving/SaveRequests.h"
#include "Zelt/ScientificNotation/ScientificNotationExtension.h"
#include "Zelt/Time/TimeConvertor.h"
#include "Zelt/Tools/PauseGame.h"

#include <algorithm>
#include <cmath>

namespace Game::UI {

using Core::GameInfo;
using Core::World::GameCurrency;

namespace {

// Shorter absences open no window.
constexpr double MinimumSeconds = 60;

double MostSeconds() {
    return GameInfo::Instance().OfflineEarnings().TimeHours() * 3600.0;
}

} // namespace

namespace Windows {

void OfflineEarningsWindow::Init() {
    _setup.BuyButton.SetCurrency(GameCurrency::Instance().Gems).SetPrice(_setup.Price);
}

void OfflineEarningsWindow::Open(double minutes, OfflineReward reward) {
    using Zelt::ScientificNotation::ToScnString;
    using Zelt::Time::TimeConvertor::GetStringTime;
    // The caller divided whole seconds by 60, and rounding removes what that division may have
    // left behind.
    const double seconds = std::round(minutes * 60);
    _offlineReward = reward;
    _multiplier = 1;
    // Forgets the previous payment, so that an ad ending from now on cannot add to it.
    _paid.reset();
    _setup.CurrentTime.SetText(GetStringTime(seconds));
    _setup.MaximumTime.SetValue(GetStringTime(MostSeconds()));
    _setup.ProgressBar.SetValue(static_cast<float>(seconds / MostSeconds()));
    _setup.MoneyDisplay.SetText(ToScnString(reward.Money, 0));
    _setup.ReputationDisplay.SetText(ToScnString(reward.Reputation, 0));
    Open();
}

void OfflineEarningsWindow::OnCreate() {
    Window::OnCreate();
    // For life: an ad that ends after the window has closed still doubles what it paid, once.
    ListenForLife(_setup.AdsWatching.Watched, [this] {
        if (IsShown()) {
            CloseWith(2);
        } else if (_paid && _paid->Multiplier < 2) {
            // After a plain closing the multiplier goes from 1 to 2 and the reward is added 2 - 1
            // = 1 more time. A second ad then finds 2 and adds nothing, as does an ad after a
            // purchase, which finds 3.
            AddToBalances(_paid->Reward, 2 - std::exchange(_paid->Multiplier, 2));
        }
    });
}

void OfflineEarningsWindow::OnEnable() {
    ListenWhileEnabled(_setup.BuyButton.Purchased, [this] { CloseWith(3); });
    ListenWhileEnabled(Closing, [this] { Pay(); });
}

void OfflineEarningsWindow::CloseWith(int multiplier) {
    // Set before Close, since the Closing handler pays with it.
    _multiplier = multiplier;
    Close();
}

void OfflineEarningsWindow::Pay() {
    // The exchange leaves nothing behind, so a further Closing pays nothing.
    if (const auto reward = std::exchange(_offlineReward, std::nullopt)) {
        _paid = {.Reward = *reward, .Multiplier = _multiplier};
        GameInfo::Instance().OfflineEarnings().ClearUnpaidSeconds();
        AddToBalances(*reward, _multiplier);
        GotReward.Raise(_multiplier);
    }
}

void OfflineEarningsWindow::AddToBalances(const OfflineReward& reward, int times) {
    GameCurrency::Instance().Money.Add(reward.Money * times);
    GameCurrency::Instance().Reputation.Add(reward.Reputation * times);
    // Until the next save, a crash would pay the same time away again.
    Zelt::Saving::SaveRequests::Request();
}

} // namespace Windows

void OfflineEarningsOffer::Init() {
    _resuming =
        Zelt::Tools::PauseGame::Instance().PauseEnded.Subscribe([this](double seconds) { TryOpenWindow(seconds); });
}

bool OfflineEarningsOffer::TryMakeOffer() {
    return !GameInfo::Instance().OfflineEarnings().IsReceived();
}

void OfflineEarningsOffer::Open() {
    GameInfo::Instance().OfflineEarnings().Receive();
    // The time away before this run, and what a run before it did not pay, are owed already.
    TryOpenWindow(0);
}

void OfflineEarningsOffer::TryOpenWindow(double secondsAway) {
    if (_window.State() != Zelt::UI::Windows::StateWindow::Close) {
        return;
    }
    GameInfo& game = GameInfo::Instance();
    Core::OfflineEarnings& offline = game.OfflineEarnings();
    // Added to what is owed already, so the limit below applies to the sum and not to each
    // absence.
    offline.AddUnpaidSeconds(secondsAway);
    // With a limit of 2 hours, 10000 seconds owed become 7200.
    const double seconds = std::trunc(std::min(offline.UnpaidSeconds(), MostSeconds()));
    if (!game.TutorialInfo().IsTutorialCompleted() || seconds < MinimumSeconds) {
        // Time too short to pay is dropped, not saved up: 59.9 seconds are cut to 59 and
        // forgotten. Closed is raised although nothing opened, so that anyone waiting for the
        // offer to end can go on.
        offline.ClearUnpaidSeconds();
        Closed.Raise();
        return;
    }
    // The multiplier scales the minutes that are paid, not those that are shown. At 0.5, 7200
    // seconds pay for 60 minutes while the window still shows two hours.
    const float paidMinutes = game.OfflineEarnings().Multiplier() * static_cast<float>(seconds) / 60;
    const auto& rewards = Purchasing::Reward::RewardAccrual::Instance();
    // Passes on one closing of the window and then lets go, so each opening reports its end once.
    _untilClosed = _window.Closed.Subscribe([this] {
        _untilClosed.Reset();
        Closed.Raise();
    });
    _window.Open(seconds / 60, {.Money = rewards.MoneyProfitCalculator().Calculate(paidMinutes),
                                .Reputation = rewards.ReputationProfitCalculator().Calculate(paidMinutes)});
}

} // namespace Game::UI
