#pragma once

#include "Game/Purchasing/Configs.h"
#include "Zelt/ItemCollection.h"
#include "Zelt/Purchasing/IPurchase.h"

namespace Game::Purchasing::Offers {

/// A gem pack. It can be bought any number of times.
class SingleOffer final : public Zelt::Purchasing::IPurchase<SingleOffer> {
public:
    explicit SingleOffer(const Configs::SingleOfferConfig& config) : Config(config) {}

    /// Whoever calls it has taken the price.
    void Purchase() { Purchased.Raise(*this); }

    const Configs::SingleOfferConfig& Config;
};

/// The gem packs in store order. It grants each one that is bought, and then raises Purchased.
class SingleOfferSet final : public Zelt::ItemCollection<SingleOffer>, public Zelt::Purchasing::IPurchase<> {
public:
    explicit SingleOfferSet(const Configs::SingleOfferSetConfig& config);

    const Configs::SingleOfferSetConfig& Config;

private:
    Engine::Subscription _granting;
};

} // namespace Game::Purchasing::Offers
