/*
 * Turns a tap into a rewarded ad, counts down to an ad that was not asked for, and switches states
 * by whether ads are removed. Both buttons lead to WatchAds, which answers through Watched, at
 * once or from the ad's callback, and then requests a save. The states read DisabledAds once and
 * then follow its Purchased event.
 */
#include "Zelt/Ads/AdsButtons.h"

#include "Engine/Interface/Controls.h"
#include "Engine/Interface/Text.h"
#include "Engine/Timing/Routine.h"
#include "Zelt/Ads/Advertisements.h"
#include "Zelt/Ads/DisabledAds.h"
#include "Zelt/Localization/Localized.h"
#include "Zelt/Saving/SaveRequests.h"

namespace Zelt::Ads {

using Disabling::DisabledAds;

void UI::AdsButtonsState::WatchAds() {
    if (DisabledAds::Instance().IsPurchased()) {
        Watched.Raise(false);
        Saving::SaveRequests::Request();
        return;
    }
    Advertisements::Instance().RewardAds().TryLoadingRewardAds([self = Engine::Weak(this)] {
        // The ad can end after this component is gone; then neither the event nor the save request
        // goes out.
        if (self) {
            self->Watched.Raise(true);
            Saving::SaveRequests::Request();
        }
    });
}

void UI::AdsButtonsState::SetDescription(const std::string& value) const {
    _setup.FirstDescription.SetValue(value);
    _setup.SecondDescription.SetValue(value);
}

void UI::AdsButtonsState::OnCreate() {
    ListenForLife(_setup.FirstButton.Clicked, [this] { WatchAds(); });
    ListenForLife(_setup.SecondButton.Clicked, [this] { WatchAds(); });
}

Engine::Subscription UI::AdsButtonsState::Follow() {
    const DisabledAds& removal = DisabledAds::Instance();
    SetOn(!removal.IsPurchased());
    return removal.Purchased.Subscribe([this] { SetOn(false); });
}

void UI::InterstitialAdTime::Open() {
    Owner().SetActive(true);
    _countdown.Stop();
    _countdown = Start(CountDown());
}

void UI::InterstitialAdTime::Close() {
    _countdown.Stop();
    Owner().SetActive(false);
    _timerDisplay.SetText(std::to_string(Seconds));
}

Engine::Routine UI::InterstitialAdTime::CountDown() {
    // Shows 2, then 1, and raises Ready after two seconds, unless Close stops it first.
    for (int secondsLeft = Seconds; secondsLeft > 0; --secondsLeft) {
        _timerDisplay.SetText(std::to_string(secondsLeft));
        co_await Engine::Seconds(1);
    }
    Ready.Raise();
}

void Disabling::DisabledAdsState::OnCreate() {
    const DisabledAds& removal = DisabledAds::Instance();
    SetOn(removal.IsPurchased());
    // Once is enough, since a purchase never sets the flag back to false.
    ListenOnce(removal.Purchased, [this] { SetOn(true); });
}

} // namespace Zelt::Ads
