#pragma once

#include "Game/Purchasing/Bonuses/AdsBonuses.h"
#include "Game/Purchasing/Offers/ChestOffers.h"
#include "Game/Purchasing/Offers/ManagerOffers.h"
#include "Game/Purchasing/Offers/SingleOffers.h"
#include "Zelt/Ads/DisabledAds.h"

namespace Game::Purchasing {

/// All that the player owns or wins outside the world itself. It is built after the world, which its bonuses act on.
class Purchases final : public Zelt::Common::Singleton<Purchases> {
public:
    explicit Purchases(const Data::PurchasesStateData& data);

    Data::PurchasesStateData GetStateData() const;

    Bonuses::AdsBonuses AdsBonuses;
    Zelt::Ads::Disabling::DisabledAds DisabledAds;
    Offers::SingleOfferSet Gems;
    Offers::Managers::ManagerOfferSet Managers;
    Offers::Chests::ChestOfferSet Chests;
};

} // namespace Game::Purchasing
