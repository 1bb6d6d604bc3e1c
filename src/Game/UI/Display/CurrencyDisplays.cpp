/*
 * Hands each display the currency itself rather than a number, taken from the shared GameCurrency,
 * which must therefore exist before any Init here runs.
 */
#include "Game/UI/Display/CurrencyDisplays.h"

#include "Game/Core/World/GameCurrency.h"

namespace Game::UI::Display {

using Core::World::GameCurrency;

void GameCurrencyDisplay::Init() {
    _setup.MoneyDisplay.Init(GameCurrency::Instance().Money);
    _setup.GemsDisplay.Init(GameCurrency::Instance().Gems);
}

void ReputationCurrencyDisplay::Init() {
    _display.Init(GameCurrency::Instance().Reputation);
}

void TrustEmblemsCurrencyDisplay::Init() {
    _display.Init(GameCurrency::Instance().TrustEmblems);
}

} // namespace Game::UI::Display
