/*
 * Sets up three selling dialogs and the side button that leads to one of them. BuildOffers makes
 * the payment window first, because the ad removal and the gem offer both pass it to a
 * WindowHidingTracking beside their own window. The builders lay out a frame, add the window
 * component to its root and register what has to start later in screens.Steps.
 */
#include "Game/Purchasing/UI/StandAloneOffers.h"
#include "Scenes/Screens/OfferCards.h"
#include "Scenes/Screens/Screens.h"
#include "Scenes/Screens/StoreScreens.h"
#include "Scenes/Theme/Frames.h"
#include "Scenes/Theme/Spinner.h"
#include "Zelt/Ads/AdsButtons.h"

namespace Scenes {

using namespace Theme;
using namespace Game::Purchasing::UI;
using Zelt::UI::Windows::Window;
using Zelt::UI::Windows::WindowHidingTracking;

namespace {

Window& BuildPayment(const Screens& screens) {
    // Payment goes on the Overlay layer, while the two offers go on Windows. Picture, name and
    // price start out blank and are handed to the window by reference.
    const FrameParts frame =
        Dialog(screens.Overlay, "PaymentWindow",
               {.Title = "payment.title", .Icon = "Icons/Lock", .Color = Slate, .Backdrop = Backdrop::Blocks});
    Object& product = CardRow(frame.Body, "Product");
    Engine::Image& icon = Picture(product, "Picture", "", 170);
    Object& texts = Column(product, "Texts", Tight, Grow);
    LocalizedTmp& name = Label(texts, "Name", "", HeadingText);
    Engine::Text& price = PlainLabel(texts, "Price", HeadingText.In(Slate));
    Object& notes = Column(frame.Body, "Notes", {.Spacing = 6, .Padding = Insets::Sides(0, SmallGap)});
    Label(notes, "NoCharge", "payment.nocharge", BodyText.Centered());
    Label(notes, "Note", "payment.note", NoteText.Centered());

    Object& answers = Row(frame.Body, "Answers", Spaced, {.Height = ButtonHeight});
    // The frame is const, so its setup is copied before Cancel joins the close buttons. The window
    // has to get this copy, since frame.Setup does not list Cancel.
    Window::Setup setup = frame.Setup;
    setup.CloseButtons.push_back(&TextButton(answers, "Cancel", "payment.cancel", Sand, {.Width = 320}).Button);
    Engine::Button& confirm = TextButton(answers, "Confirm", "payment.confirm", Green, Grow).Button;
    // Confirm, Waiting and Failure all grow in the same row, next to a Cancel that is 320 wide. No
    // switch is set here to choose between them: PaymentWindow receives all three.
    Object& waiting = Row(answers, "Waiting", Centered, Grow);
    Spinner(waiting, 76);
    Label(waiting, "Label", "payment.waiting");
    Object& failure = Label(answers, "Failure", "payment.failed", NoteText.In(Darker(Coral)).Centered(), Grow).Owner();
    auto& window = frame.Root.Add<Zelt::Purchasing::PaymentWindow>(
        {setup, Services::LocalPayments::Current(), icon, name, price, confirm, waiting, failure});
    screens.Steps.Add(Deferred::Windows, window);
    return window;
}

Window& BuildNotEnoughGems(const Screens& screens, Window& payment) {
    const FrameParts frame =
        Dialog(screens.Windows, "NotEnoughGemsWindow", {.Title = "pack.short", .Icon = "Icons/Gem", .Color = Teal});
    Label(frame.Body, "Note", "pack.short.note", NoteText.Sized(36).Centered());
    auto& window = frame.Root.Add<Windows::NotEnoughGemsWindow>({frame.Setup, GemPack(Card(frame.Body, "Pack"), 340)});
    screens.Steps.Add(Deferred::Checkers, screens.Windows.Add<NotEnoughGemsSelector>({window}));
    frame.Root.Add<WindowHidingTracking>({window, payment});
    return window;
}

void BuildAdRemoval(const Screens& screens, Window& payment) {
    const FrameParts frame = Dialog(screens.Windows, "NoAdsWindow", {.Title = "noads.title", .Icon = "Icons/NoAds"});
    Showcase(frame.Body, "Icons/NoAds", NoAdsPlate, 300);
    Object& card = Card(frame.Body, "Promises");
    for (const char* key : {"noads.banner", "noads.rewards", "noads.forever"}) {
        // NextName counts the rows already there: in a card that starts empty the keys give
        // Promise1, Promise2 and Promise3.
        Object& row = Row(card, NextName(card, "Promise"));
        Icon(row, "Icon", "Icons/Done");
        Label(row, "Label", key, BodyText.Sized(36).Wrapped(), Grow);
    }
    auto& control = PayButton(frame.Body, {}, "purchase_no_ads");
    auto& window = frame.Root.Add<Window>(frame.Setup);
    frame.Root.Add<WindowHidingTracking>({window, payment});
    screens.Steps.Add(Deferred::Windows, frame.Root.Add<DisableAdsOffer>({control, window}));

    Object& side = screens.Hud.RightSide;
    const HudButton button = SideButton(side, "NoAds", "Icons/NoAds", "noads.button", window);
    // The button depends on the state of the ads, not on the window: while the state is on, the
    // button is hidden.
    ShowWhileOff(side.Add<Zelt::Ads::Disabling::DisabledAdsState>(), button.Root);
}

} // namespace

Window& BuildOffers(const Screens& screens) {
    Window& payment = BuildPayment(screens);
    BuildAdRemoval(screens, payment);
    return BuildNotEnoughGems(screens, payment);
}

} // namespace Scenes
