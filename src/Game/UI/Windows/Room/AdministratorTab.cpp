/*
 * Shows one administrator's level, experience and bonus, and adds experience when the player buys
 * it. Init prepares the button once, with a fixed price and amount, while Set may be called again
 * for each administrator to be shown. Every change in level, progress or bonus leads to the same
 * Render, which redraws all the values that can change.
 */
#include "Game/UI/Windows/Room/AdministratorTab.h"

#include "Engine/Interface/Graphics.h"
#include "Engine/Scene/Object.h"
#include "Game/Core/World/GameCurrency.h"
#include "Game/Core/World/Rooms/Administrator.h"
#include "Zelt/Common/Extensions/ConversionExtension.h"
#include "Zelt/Progress/ProgressBars.h"
#include "Zelt/ScientificNotation/ScientificNotationExtension.h"

#include <fmt/core.h>

namespace Game::UI::Windows::Room {

using Zelt::ScientificNotation::ToScnString;

void AdministratorDisplay::Init() {
    _setup.PurchaseExperienceDisplay.SetValue(_setup.PurchaseExperienceCount);
    _setup.BuyExperienceButton.SetCurrency(Core::World::GameCurrency::Instance().Gems).SetPrice(_setup.PriceExperience);
    // The handler reads _administrator at the time of purchase, so the experience goes to the one
    // shown then. Set must have run before the first purchase.
    ListenForLife(_setup.BuyExperienceButton.Purchased,
                  [this] { _administrator->Experience.Add(_setup.PurchaseExperienceCount, false); });
}

void AdministratorDisplay::Set(Core::Assistants::Administrator& administrator) {
    _administrator = &administrator;
    _setup.Icon.SetSprite(administrator.Config.Icon);
    _setup.Name.SetValue(administrator.Config.Name);
    // The subscriptions belong to the events of one administrator, so a new one needs Follow to
    // run again, after the pointer has changed.
    FollowAnew();
}

Engine::Subscription AdministratorDisplay::Follow() {
    const auto render = [this] { Render(); };
    auto following = NowAndOn(_administrator->Experience.Level.ValueChanged, render);
    following += _administrator->Experience.LevelProgress.Changed.Subscribe(render);
    following += _administrator->Bonus.ValueChanged.Subscribe(render);
    return following;
}

void AdministratorDisplay::Render() {
    const auto& level = _administrator->Experience.Level;
    const auto& progress = _administrator->Experience.LevelProgress;
    _setup.BuyExperienceButton.Owner().SetActive(!level.IsMax());
    _setup.LevelDisplay.SetValue(level.Value());
    // At the highest level there is no next target, so only the current amount is shown; below it,
    // 30 out of 120 reads as 30/120 and fills a quarter of the bar.
    _setup.ExperienceDisplay.SetValue(ToScnString(progress.Current(), 0) +
                                      (level.IsMax() ? "" : "/" + ToScnString(progress.Target(), 0)));
    _setup.ExperienceBar.SetValue(level.IsMax() ? 1 : static_cast<float>(progress.Current() / progress.Target()));
    _setup.BonusDisplay.SetValue(
        fmt::format("{:.2f}%", Zelt::Common::Extensions::ToPercent(_administrator->Bonus.Value() - 1)));
}

} // namespace Game::UI::Windows::Room
