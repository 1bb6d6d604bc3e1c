/*
 * Offers two ways to activate one shared bonus: a watched ad gives AdsBonusSeconds, a purchase in
 * gems BuyBonusSeconds. Init binds the timer, the price and the ad listener once, while OnEnable
 * writes both durations again and listens for purchases.
 */
#include "Game/UI/Windows/Room/AdministratorsBonusDisplay.h"

#include "Game/Core/World/GameCurrency.h"
#include "Game/Purchasing/Purchases.h"
#include "Zelt/Common/Extensions/ConversionExtension.h"
#include "Zelt/Localization/Localized.h"

namespace Game::UI::Windows::Room {

using namespace Zelt::Common::Extensions;

namespace {

Purchasing::Bonuses::AdministratorsBonus& Bonus() {
    return Purchasing::Purchases::Instance().AdsBonuses.AdministratorsBonus;
}

} // namespace

void AdministratorsBonusDisplay::Init() {
    _setup.TimerDisplay.Init(Bonus().Timer);
    _setup.BuyBonusButton.SetCurrency(Core::World::GameCurrency::Instance().Gems).SetPrice(_setup.PriceBonus);
    // An ad that ends after the window has closed still pays.
    ListenForLife(_setup.AdsBonusWatching.Watched, [this] { Bonus().Activate(_setup.AdsBonusSeconds); });
}

void AdministratorsBonusDisplay::OnEnable() {
    _setup.AdsBonusWatching.SetDescription(ToGeneralString(FromSecondsToMinutes(_setup.AdsBonusSeconds)));
    _setup.BuySecondsDisplay.SetValue(ToGeneralString(FromSecondsToHours(_setup.BuyBonusSeconds)));
    // Unlike the ad's listener, this one lasts only while the component is enabled, so each
    // OnEnable has to make it again.
    ListenWhileEnabled(_setup.BuyBonusButton.Purchased, [this] { Bonus().Activate(_setup.BuyBonusSeconds); });
}

} // namespace Game::UI::Windows::Room
