#pragma once

#include "Engine/Timing/Clock.h"
#include "Zelt/Initialization/Initiation.h"
#include "Zelt/Localization/Localized.h"
#include "Zelt/UI/Windows/Window.h"

namespace Game::UI {

namespace Windows {

/// Invites the player to rate the game, for gems and a spell of double profit.
class RateGameWindow final : public Zelt::UI::Windows::Window, public Zelt::Initialization::IThreadInitiation {
public:
    struct Setup {
        Window::Setup Frame;
        const Engine::Button& RateGameButton;
        Zelt::Localization::Localized::Localized& GemsDisplay;
        /// Gets the minutes of double profit.
        Zelt::Localization::Localized::Localized& BonusMoneyDisplay;
        int GemsCount = 0;
        int BonusMoneySecondsCount = 0;
        /// Of the game's store page.
        std::string Url;
    };
    explicit RateGameWindow(Setup setup) : Window(setup.Frame), _setup(std::move(setup)) {}

    void Init() override;
    /// Opens the store page, pays and closes. It acts once.
    void RateGame();

    Engine::Event<> Rated;

private:
    Setup _setup;
    bool _isRated = false;
};

} // namespace Windows

/// Opens the window when one of some rooms opens: not too often, and only until the game has been rated.
class RateGameObserver final : public Engine::Component, public Zelt::Initialization::IThreadInitiation {
public:
    struct Setup {
        Windows::RateGameWindow& RateGameWindow;
        /// Room ids.
        std::vector<int> TargetRooms;
    };
    explicit RateGameObserver(Setup setup) : _setup(std::move(setup)) {}

    void Init() override;

private:
    void OnEnable() override;
    void TryAsk();
    Engine::Task<void> AskWhenNoWindowIsOpen();

    Setup _setup;
    Engine::Instant _lastQuery;
    Engine::JobHandle _asking;
};

} // namespace Game::UI
