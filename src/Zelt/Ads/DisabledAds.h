/*
 * Holds the one flag that stops ads, starting from a stored record and handing it back through
 * GetStateData.
 */
#pragma once

#include "Zelt/Ads/DisabledAdsStateData.h"
#include "Zelt/Common/Singleton.h"
#include "Zelt/Purchasing/IPurchase.h"

namespace Zelt::Ads::Disabling {

/// Whether the player has paid to have the ads removed.
class DisabledAds final : public Common::Singleton<DisabledAds>, public Purchasing::IPurchase<> {
public:
    explicit DisabledAds(const DisabledAdsStateData& data) : _isPurchased(data.IsPurchased) {}

    bool IsPurchased() const { return _isPurchased; }

    void Purchase() {
        // Set before the event, so a listener that asks IsPurchased already gets true.
        _isPurchased = true;
        Purchased.Raise();
    }

    DisabledAdsStateData GetStateData() const { return {.IsPurchased = _isPurchased}; }

private:
    bool _isPurchased;
};

} // namespace Zelt::Ads::Disabling
