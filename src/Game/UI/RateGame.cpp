/*
 * Asks for a rating after a target room opens, and pays gems and a timed money bonus when the
 * player agrees. The observer listens to rooms that are still closed, spaces its questions by
 * _lastQuery, and opens the window from a routine once no other window is open. The window's Rated
 * event comes back to the observer, which records it in SystemInfo; Init and TryAsk both read that
 * record and ask no more once it is set.
 */
#include "Game/UI/RateGame.h"

#include "Engine/Core/Browser.h"
#include "Engine/Interface/Controls.h"
#include "Engine/Timing/Routine.h"
#include "Game/Core/GameInfo.h"
#include "Game/Core/World/BuildingState.h"
#include "Game/Core/World/GameCurrency.h"
#include "Game/Purchasing/Purchases.h"
#include "Zelt/Common/Extensions/ConversionExtension.h"
#include "Zelt/ScientificNotation/ScientificNotationExtension.h"

#include <algorithm>

namespace Game::UI {

namespace {

constexpr double SecondsBetweenQueries = 1200;
constexpr double SecondsBeforeFirstQuery = 10;

Core::SystemInfo& SystemInfo() {
    return Core::GameInfo::Instance().SystemInfo();
}

} // namespace

void Windows::RateGameWindow::Init() {
    const double minutes = Zelt::Common::Extensions::FromSecondsToMinutes(_setup.BonusMoneySecondsCount);
    _setup.GemsDisplay.SetValue(_setup.GemsCount);
    _setup.BonusMoneyDisplay.SetValue(Zelt::ScientificNotation::ToScnString(minutes, 0));
    ListenForLife(_setup.RateGameButton.Clicked, [this] { RateGame(); });
}

void Windows::RateGameWindow::RateGame() {
    // The flag is set in the same step that tests it, so a second click, or a call made while
    // Rated is being raised, returns before anything is paid twice.
    if (std::exchange(_isRated, true)) {
        return;
    }
    Rated.Raise();
    Engine::Browser::Current().Open(_setup.Url);
    Core::World::GameCurrency::Instance().Gems.Add(_setup.GemsCount);
    Purchasing::Purchases::Instance().AdsBonuses.TemporaryMoneyBonus.Activate(_setup.BonusMoneySecondsCount);
    Close();
}

void RateGameObserver::Init() {
    if (SystemInfo().IsGameRated()) {
        return;
    }
    // Backdates the last question by 10 - 1200 = -1190 seconds: 1190 of the 1200 seconds have then
    // passed already, and the first question can come 10 seconds from now.
    _lastQuery = Engine::AddSeconds(Engine::Now(), SecondsBeforeFirstQuery - SecondsBetweenQueries);
    for (const auto& room : Core::World::BuildingState::Instance().Rooms) {
        if (!room.IsOpen() && std::ranges::count(_setup.TargetRooms, room.Config.Id) > 0) {
            ListenForLife(room.OpenChanged, [this] { TryAsk(); });
        }
    }
}

void RateGameObserver::OnEnable() {
    ListenWhileEnabled(_setup.RateGameWindow.Rated, [] { SystemInfo().OnGameRated(); });
}

void RateGameObserver::TryAsk() {
    const Engine::Instant now = Engine::Now();
    // A clock set back prolongs the wait, but never beyond its length.
    _lastQuery = std::min(_lastQuery, now);
    if (Engine::SecondsBetween(_lastQuery, now) >= SecondsBetweenQueries && !SystemInfo().IsGameRated()) {
        // The interval counts from here, when the question is scheduled, and not from when the
        // window opens.
        _lastQuery = now;
        _asking.Stop();
        _asking = Start(AskWhenNoWindowIsOpen());
    }
}

Engine::Routine RateGameObserver::AskWhenNoWindowIsOpen() {
    // The new room's own window is about to open, and would bury the question.
    do {
        co_await Engine::Seconds(0.5);
    } while (!Zelt::UI::Windows::WindowActivity::Instance().Windows().empty());
    _setup.RateGameWindow.Open();
}

} // namespace Game::UI
