/*
 * Writes offer configs into widgets and builds the products that purchase controls sell. The views
 * only write and subscribe to nothing, so whoever holds one must listen to its control.
 */
#include "Game/Purchasing/UI/OfferViews.h"

#include "Zelt/Common/Extensions/ConversionExtension.h"

#include <fmt/core.h>

#include <cmath>

namespace Game::Purchasing::UI {

void ChestView::Show(const Configs::ChestContents& chest) const {
    Icon.SetSprite(chest.Icon);
    RewardDisplay.SetKey(chest.Name);
    RewardDisplay.SetValue(chest.ChestCount);
    CountDisplay.SetValue(chest.ChestCount);
}

void GemPackView::Show(const Configs::SingleOfferConfig& pack) const {
    Icon.SetSprite(pack.Icon);
    RewardDisplay.SetValue(pack.Count);
    Control.SetProduct(GemPackProduct(pack));
}

void ManagerView::Show(const Configs::ManagerOfferConfig& manager) const {
    NameDisplay.SetValue(manager.Name);
    Icon.SetSprite(manager.Icon);
    Control.SetProduct(ManagerProduct(manager));
    // Bonuses are told apart by position: 0 is profit, 1 the offline hours left to the holder, 2
    // the special one. A config therefore needs at least three.
    ProfitDisplay.SetValue(WholePercent(manager.Bonuses[0].BonusValue));
    SpecialBonusDisplay.SetValue(manager.Bonuses[2].BonusDescription);
    Frame.SetColor(manager.FrameColor);
    Head.SetColor(manager.FrameColor);
    Background.SetColor(manager.BackgroundColor);
}

Services::Product GemPackProduct(const Configs::SingleOfferConfig& pack) {
    // Pack 3 becomes "gems_3". The prefix keeps it apart from manager 3, which is "manager_3".
    return {.Id = fmt::format("gems_{}", pack.Id), .Name = pack.Name, .Icon = pack.Icon};
}

Services::Product ManagerProduct(const Configs::ManagerOfferConfig& manager) {
    return {.Id = fmt::format("manager_{}", manager.Id), .Name = manager.Name, .Icon = manager.Icon};
}

Services::Product AdRemoval() {
    return {.Id = "remove_ads", .Name = "noads.title", .Icon = "Icons/NoAds"};
}

std::string WholePercent(double share) {
    // Rounded before formatting, which would take halves to the even number: 0.125 is 12.5 percent
    // and gives "13%", where the format alone would give "12%".
    return fmt::format("{:.0f}%", std::round(Zelt::Common::Extensions::ToPercent(share)));
}

} // namespace Game::Purchasing::UI
