/*
 * Builds the purchase parts from the saved data and gathers their state back into it. Gem packs
 * come from the catalogue alone and save nothing, as they have no owned state.
 */
#include "Game/Purchasing/Purchases.h"

#include "Game/Data/Catalogue.h"

namespace Game::Purchasing {

Purchases::Purchases(const Data::PurchasesStateData& data)
    : AdsBonuses(data.AdsBonuses),
      DisabledAds(data.DisabledAds),
      Gems(Game::Data::Catalogue::GemPacks()),
      Managers(data.Managers),
      Chests(data.Chests) {}

Data::PurchasesStateData Purchases::GetStateData() const {
    return {.AdsBonuses = AdsBonuses.GetStateData(),
            .DisabledAds = DisabledAds.GetStateData(),
            .Managers = Managers.GetStateData(),
            .Chests = Chests.GetStateData()};
}

} // namespace Game::Purchasing
