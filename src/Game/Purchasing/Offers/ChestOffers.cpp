/*
 * Hands out chests and tracks what earns a free one: two pause timers and a count of collected
 * missions. Every route to the free chest ends in FreeChestOffer's Purchase. The Purchased events
 * of the free and the paid offers lead to one handler in ChestOfferSet, which accrues the
 * contents, announces them and requests a save.
 */
#include "Game/Purchasing/Offers/ChestOffers.h"

#include "Game/Core/World/WorldState.h"
#include "Game/Data/Catalogue.h"
#include "Zelt/Saving/SaveRequests.h"

namespace Game::Purchasing::Offers::Chests {

void FreeChestOffer::FreePurchase() {
    // The pause is added before the purchase, so that it is part of the state when the purchase
    // leads to a save request.
    FreePauseTime.Add(Config.FreePauseInSeconds);
    Purchase();
}

void FreeChestOffer::AdsPurchase() {
    AdsPauseTimer.Add(Config.AdsPauseInSeconds);
    Purchase();
}

Data::FreeChestOfferStateData FreeChestOffer::GetStateData() const {
    return {.FreePauseTime = FreePauseTime.GetData(), .AdsPauseTime = AdsPauseTimer.GetData()};
}

FreeMissionsChest::FreeMissionsChest(const Data::FreeMissionsChestStateData& data, FreeChestOffer& chest)
    : _chest(chest), _counter(data.CollectedMissionsCounter) {
    for (const auto& group : Core::World::WorldState::Instance().Missions) {
        _counting += group.Collected.Subscribe([this] { Count(1); });
    }
}

bool FreeMissionsChest::TryGetFreeChest() {
    if (_counter < Cycle) {
        return false;
    }
    // Missions beyond the cycle stay: with Cycle + 2 collected, 2 count towards the next chest.
    // They are deducted before the purchase, so handlers see the reduced count.
    Count(-Cycle);
    _chest.Purchase();
    return true;
}

void FreeMissionsChest::Count(int missions) {
    // The sum saturates, so a huge count stays at the limit and does not overflow.
    _counter = Zelt::ZeltMath::SaturatingSum(_counter, missions);
    ValueChanged.Raise(_counter);
}

// The order matters: FreeChestOffer is built from Config, and FreeMissionsChest from
// FreeChestOffer.
ChestOfferSet::ChestOfferSet(const Data::ChestOfferSetStateData& data)
    : Config(Game::Data::Catalogue::Chests()),
      FreeChestOffer(data.FreeChestOffer, Config.FreeChest),
      FreeMissionsChest(data.FreeMissionsChest, FreeChestOffer) {
    const auto grant = [this](const Configs::ChestContents& chest) {
        Purchased.Raise(Reward::RewardAccrual::Instance().ChestAccrue(chest.Blueprints, chest.Emblems, chest.Reputation,
                                                                      chest.BlueprintsCompensation));
        Zelt::Saving::SaveRequests::Request();
    };
    _granting += FreeChestOffer.Purchased.Subscribe(grant);
    for (const Configs::ChestConfig& chest : Config.Chests) {
        _granting += AddItem(chest.Id, chest).Purchased.Subscribe(grant);
    }
}

Data::ChestOfferSetStateData ChestOfferSet::GetStateData() const {
    return {.FreeChestOffer = FreeChestOffer.GetStateData(), .FreeMissionsChest = FreeMissionsChest.GetStateData()};
}

} // namespace Game::Purchasing::Offers::Chests
