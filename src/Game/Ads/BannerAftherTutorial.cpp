/*
 * Chains two one-time listeners: the end of the tutorial shows the banner and starts the wait for
 * the purchase that hides it again.
 */
#include "Game/Ads/BannerAftherTutorial.h"

#include "Game/Tutorial/TutorialBeginner.h"
#include "Zelt/Ads/Advertisements.h"
#include "Zelt/Ads/DisabledAds.h"

namespace Game::Ads {

void BannerAftherTutorial::OnCreate() {
    ListenOnce(_tutorialBeginner.Ended, [this] {
        auto& banner = Zelt::Ads::Advertisements::Instance().BannerAds();
        banner.Show();
        ListenOnce(Zelt::Ads::Disabling::DisabledAds::Instance().Purchased, [&banner] { banner.Hide(); });
    });
}

} // namespace Game::Ads
