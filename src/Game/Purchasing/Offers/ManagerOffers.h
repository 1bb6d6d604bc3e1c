#pragma once

#include "Game/Data/ConfiguredCollection.h"
#include "Game/Purchasing/Configs.h"
#include "Game/Purchasing/PurchasesStateData.h"
#include "Zelt/Boosters/BoosterGroups.h"
#include "Zelt/Common/Currency/Currency.h"
#include "Zelt/Purchasing/IPurchase.h"

#include <deque>

namespace Game::Purchasing::Offers::Managers {

/// A manager, who is hired once and for good.
class ManagerOffer final : public Zelt::Purchasing::IPurchase<ManagerOffer> {
public:
    ManagerOffer(const Data::ManagerOfferStateData& data, const Configs::ManagerOfferConfig& config)
        : Id(config.Id), Config(config), _isPurchased(data.IsPurchased) {}

    bool IsPurchased() const { return _isPurchased; }
    /// Whoever calls it has taken the price. Does nothing if the manager is owned already.
    void Purchase();

    Data::ManagerOfferStateData GetStateData() const { return {.Id = Id, .IsPurchased = _isPurchased}; }

    const int Id;
    const Configs::ManagerOfferConfig& Config;

private:
    bool _isPurchased;
};

/// The managers in the order of their ids. It applies the bonuses of those who are owned.
class ManagerOfferSet final : public Game::Data::ConfiguredCollection<ManagerOffer> {
public:
    explicit ManagerOfferSet(const Data::ManagerOfferSetStateData& data);

    Data::ManagerOfferSetStateData GetStateData() const { return {.Managers = Records()}; }

    /// One plus the owned managers' shares: a factor of every room that earns money.
    Zelt::Boosters::Groups::FoldingBoosterGroup ProfitBonus;
    /// The offline hours that the owned managers add.
    Zelt::Common::Currency::IntCurrency OfflineEarningsBonus;

private:
    void ApplyBonuses(const ManagerOffer& manager);

    std::deque<Zelt::Boosters::Common::Booster> _boosters;
    Engine::Subscription _granting;
};

} // namespace Game::Purchasing::Offers::Managers
