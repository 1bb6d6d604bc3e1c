/*
 * Builds the ad side of the overlay: a strip and a card that show what the presenter holds, three
 * networks over the local ad services, and the groups that ask those networks for rewards and
 * banners. The card and the strip subscribe to the presenter's change signals, and read its
 * present state when one fires. Control runs back from the card through HoldCountdown and
 * CloseCard. The parts on the "Ads" object are made from the inside out, since each takes
 * references to those before it.
 */
#include "Scenes/Screens/AdScreens.h"

#include "Engine/Storage/Resources.h"
#include "Game/Ads/BannerAftherTutorial.h"
#include "Scenes/Screens/Screens.h"
#include "Scenes/Theme/Frames.h"
#include "Scenes/Theme/Spinner.h"
#include "Services/LocalAds.h"
#include "Zelt/Ads/Advertisements.h"
#include "Zelt/Ads/Networks/AdaptiveAdapter.h"
#include "Zelt/Ads/Networks/PlacementAdapter.h"
#include "Zelt/Ads/Networks/StickyAdapter.h"

namespace Scenes {

using namespace Theme;
using namespace Zelt::Ads;
using Services::AdPresenter;
using Zelt::UI::Windows::Window;

/// Shows the stand-in's card. However the player closes it, the presenter is told.
class AdCard final : public Window {
public:
    struct Setup {
        Window::Setup Frame;
        AdPresenter& Presenter;
        FormattedLocalizedTmp& Network;
        Engine::Text& Countdown;
        Object& Done;
        Engine::Button& Collect;
        Engine::Button& Close;
    };
    // The base copies its part of the setup before the rest is moved into _setup, so setup.Frame
    // is still whole when it is read. The handlers below go through _setup, as the parameter is
    // gone once the constructor returns.
    explicit AdCard(Setup setup) : Window(setup.Frame), _setup(std::move(setup)) {
        _following = _setup.Presenter.CardChanged.Subscribe([this] { Show(); });
        // The click comes when the finger lifts, which may be after the end: the ad is skipped from the moment the
        // finger comes down.
        _following +=
            _setup.Close.LookChanged.Subscribe([this] { _setup.Presenter.HoldCountdown(_setup.Close.IsPressed()); });
    }

    // The presenter is told after the window has done its own closing, and is not told whether the
    // countdown had run out.
    void Close() override {
        Window::Close();
        _setup.Presenter.CloseCard();
    }

private:
    // Runs at every CardChanged. When the presenter has no card, the window is left as it is: this
    // method never closes it.
    void Show() {
        const auto& card = _setup.Presenter.Card();
        if (!card) {
            return;
        }
        // With 3 seconds left the dial shows "3" and Collect is dead. With 0 left the number gives
        // way to the tick and Collect can be pressed.
        const bool isOver = card->SecondsLeft == 0;
        _setup.Network.SetValue(card->Network);
        _setup.Countdown.SetText(isOver ? "" : std::to_string(card->SecondsLeft));
        _setup.Done.SetActive(isOver);
        _setup.Collect.SetInteractable(isOver);
        // The window opens at the full count alone. Changes that come with fewer seconds left
        // refresh the texts and do not open it again.
        if (card->SecondsLeft == AdPresenter::CardSeconds) {
            Open();
        }
    }

    Setup _setup;
    // Holds both subscriptions. Being declared after _setup, it is destroyed first, while the
    // references that the handlers use are still there.
    Engine::Subscription _following;
};

namespace {

/// Shows the stand-in's banner.
class BannerStrip final : public Engine::Component {
public:
    struct Setup {
        const AdPresenter& Presenter;
        Object& Strip;
        FormattedLocalizedTmp& Network;
    };
    explicit BannerStrip(Setup setup) : _setup(setup) {}

private:
    void OnCreate() override {
        ListenForLife(_setup.Presenter.BannerChanged, [this] {
            const std::optional<int> network = _setup.Presenter.Banner();
            // Without a banner the label gets 0, which nobody sees, as the next line hides the
            // strip.
            _setup.Network.SetValue(network.value_or(0));
            _setup.Strip.SetActive(network.has_value());
        });
    }

    Setup _setup;
};

void BuildBannerStrip(Object& layer, const AdPresenter& presenter) {
    // It hangs below the layer, in the space that is kept free for it.
    Placement placement = Placement::AlongBottom(AdPresenter::BannerHeight);
    // With the pivot at its top, the strip's upper edge meets the layer's lower edge, and
    // BannerHeight reaches down from there.
    placement.Pivot = Anchor::Top;
    const Flow flow{.Spacing = 28, .Padding = Insets::Sides(Margin), .Along = Align::Center};
    Object& strip = Pin(Row(layer, "Banner", flow), placement);
    strip.SetActive(false);
    strip.Add<Engine::TouchBlocker>();
    // The negative inset carries the ground 400 units past the strip's lower edge.
    Paint(strip, Ink, 0, {.Bottom = -400});
    Icon(strip, "Icon", "Icons/Ad", 88);
    Object& texts = Column(strip, "Texts", {.Spacing = 4, .Along = Align::Center});
    Label(texts, "Title", "ads.banner", LightText.Sized(36));
    // The component sits on the layer and not on the strip, so that listening does not depend on
    // whether the strip is active.
    layer.Add<BannerStrip>({presenter, strip, FormattedLabel(texts, "Network", "ads.network", CaptionText.In(Grey))});
}

void BuildCard(Object& layer, AdPresenter& presenter) {
    FrameParts frame =
        Dialog(layer, "AdCard", {.Title = "ads.card", .Icon = "Icons/Ad", .Color = Plum, .Backdrop = Backdrop::Blocks});
    Object& screen = Column(frame.Body, "Screen",
                            {.Spacing = Gap, .Padding = Insets::All(Margin), .Along = Align::Center}, {.Height = 820});
    Paint(screen, Ink);
    Object& dial = Spinner(screen, 460, 12).Owner();
    Object& middle = Pin(Box(dial, "Middle"), Placement::At(Anchor::Center, {0, 0}, {200, 200}));
    Paint(middle, Cream, Engine::Image::Round);
    Engine::Text& countdown = PlainLabel(middle, "Countdown", HeadingText.Sized(120).Centered());
    Object& done = Pin(Icon(middle, "Done", "Icons/Done", 170), Placement::Fill(Insets::All(14))).Owner();
    Label(screen, "About", "ads.card.about", LightText.Centered().Wrapped());
    auto& network = FormattedLabel(screen, "Network", "ads.network", CaptionText.In(Grey).Centered());
    Label(frame.Body, "Note", "ads.card.note", NoteText.Centered());
    Engine::Button& collect = TextButton(frame.Body, "Collect", "ads.card.collect").Button;
    // Collect closes the card just as the frame's own button does. It has to be in the list before
    // the next line, which copies frame.Setup: a button pushed later would be unknown to the
    // window. AdCard gets frame.Close separately, because that is the button whose press holds the
    // countdown.
    frame.Setup.CloseButtons.push_back(&collect);
    frame.Root.Add<AdCard>({frame.Setup, presenter, network, countdown, done, collect, frame.Close});
}

UI::LoadingAds& BuildLoadingOverlay(Object& layer) {
    const FrameParts frame = Dialog(
        layer, "LoadingAds", {.Title = "ads.loading", .Icon = "Icons/Ad", .Color = Plum, .Backdrop = Backdrop::Blocks});
    Spinner(frame.Body, 200);
    Label(frame.Body, "Note", "ads.loading.note", NoteText.Centered());
    return frame.Root.Add<UI::LoadingAds>(frame.Setup);
}

// Each network gets its own member of the services, and its banner component is made first, within
// the arguments. Real and test ids are handed over side by side where a network has both. No
// choice is made between them here; IsTestMode goes to Advertisements instead.
Networks::AdsNetworks& AddNetworks(Object& ads, const AdSettings& settings, Services::LocalAds& services) {
    namespace First = Networks::YandexAds;
    namespace Second = Networks::AdMob;
    namespace Third = Networks::VendorAds;
    const AdUnitSettings& sticky = settings.Sticky;
    const AdUnitSettings& adaptive = settings.Adaptive;
    auto& first = ads.Add<First::YandexAds>(
        {ads.Add<First::BannerYandexAds>({services.Sticky, sticky.BannerId, sticky.BannerTestId}),
         ads.Add<First::RewardYandexAdsByPriority>({services.Sticky, sticky.RewardIds, sticky.RewardTestId})});
    auto& second = ads.Add<Second::AdMob>(
        {services.Adaptive,
         ads.Add<Second::AdaptiveBannerAdmob>({services.Adaptive, adaptive.BannerId, adaptive.BannerTestId}),
         adaptive.RewardIds, adaptive.RewardTestId, settings.AdaptiveKeyword});
    auto& third = ads.Add<Third::VendorAds>(
        {services.Placement, ads.Add<Third::BannerVendorAds>(), settings.PlacementGameId, settings.PlacementRewardId});
    // The one without banners stands last, so that no space stays free when every banner has failed.
    return ads.Add<Networks::AdsNetworks>({{&first, &second, &third}});
}

} // namespace

void BuildAds(const Screens& screens, const Game::Tutorial::TutorialBeginner& tutorial) {
    const auto settings = Engine::Resources::Current().Setting<AdSettings>("Ads");
    auto& services = Services::LocalAds::Current();
    BuildBannerStrip(screens.Overlay, services.Presenter);
    BuildCard(screens.Overlay, services.Presenter);

    // "Ads" becomes a sibling of the overlay, so the overlay must already have a parent.
    Object& ads = screens.Overlay.Parent()->AddChild("Ads");
    auto& networks = AddNetworks(ads, settings, services);
    auto& rewards = ads.Add<RewardAdsGroup>({networks, BuildLoadingOverlay(screens.Overlay)});
    auto& banner = ads.Add<BannerAdsGroup>({networks});
    ads.Add<Advertisements>({networks, rewards, banner, settings.IsTestMode});
    ads.Add<UI::SafeAreaOffsetBanner>({banner});
    ads.Add<Game::Ads::BannerAftherTutorial>({tutorial});
}

} // namespace Scenes
