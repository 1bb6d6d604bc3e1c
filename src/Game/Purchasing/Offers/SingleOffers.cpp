/*
 * Adds one offer per configured pack and ties its purchase to the reward, paying before the set's
 * own Purchased is raised so that listeners find the reward already granted.
 */
#include "Game/Purchasing/Offers/SingleOffers.h"

#include "Game/Purchasing/Reward/RewardAccrual.h"

namespace Game::Purchasing::Offers {

SingleOfferSet::SingleOfferSet(const Configs::SingleOfferSetConfig& config) : Config(config) {
    for (const Configs::SingleOfferConfig& pack : config.Offers) {
        _granting += AddItem(pack.Id, pack).Purchased.Subscribe([this, &pack] {
            Reward::RewardAccrual::Instance().Accrue(pack.RewardType, pack.Count);
            Purchased.Raise();
        });
    }
}

} // namespace Game::Purchasing::Offers
