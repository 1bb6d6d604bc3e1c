/*
 * Forwards ad rewards and purchases as named analytics events, through listeners that the
 * components register when they are created or enabled.
 */
#include "Zelt/Analytics/ActionAnalytics.h"

#include "Zelt/Ads/AdsButtons.h"
#include "Zelt/Analytics/AnalyticsService.h"

namespace Zelt::Analytics {

void AdsAnalytics::OnCreate() {
    ListenForLife(_setup.AdsWatching.Watched, [this](bool hasSeenAd) {
        // With a NameEvent of "chest", false sends "free_ads_total_watched" and then
        // "free_ads_chest".
        const std::string prefix = hasSeenAd ? "ads_" : "free_ads_";
        AnalyticsService::Track(prefix + "total_watched");
        AnalyticsService::Track(prefix + _setup.NameEvent);
    });
}

void PurchaseAnalytics::OnEnable() {
    ListenWhileEnabled(_setup.Purchase.Purchased, [this] { AnalyticsService::Track(_setup.Event); });
}

} // namespace Zelt::Analytics
