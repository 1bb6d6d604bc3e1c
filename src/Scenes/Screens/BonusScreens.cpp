/*
 * Builds the bonus offers at the left side of the head-up display with their dialogs, and the
 * experience bonus for the administrator's page. An offer starts from a style, OfferDialog lays
 * out what the offers share, and the caller adds the window component that works in it. The window
 * has to come before the button or checker that refers to it. A timer and a switch are often
 * shared by reference: a window or display gets them, and small views follow them to show the time
 * left.
 */
#include "Scenes/Screens/BonusScreens.h"

#include "Game/Purchasing/UI/BonusCheckers.h"
#include "Game/Purchasing/UI/BonusWindows.h"
#include "Game/UI/Display/ProfitAccrualDisplay.h"
#include "Game/UI/Windows/Room/AdministratorsBonusDisplay.h"
#include "Scenes/Screens/OfferCards.h"
#include "Scenes/Screens/Screens.h"
#include "Scenes/Theme/AdButton.h"
#include "Scenes/Theme/Frames.h"
#include "Scenes/World/Field.h"
#include "Zelt/Switches/StateViews.h"
#include "Zelt/Switches/States.h"

namespace Scenes {

using namespace Theme;
using namespace Game::Purchasing::UI;
using Zelt::Switches::Common::Switch;
using Zelt::Time::Timer::TimerTimeDisplay;

namespace {

/// The time that a bonus has left. It starts inactive.
Object& TimeLeft(Object& parent, const TimerDisplay& timer, Sizing sizing) {
    Object& pill = Pill(parent, "TimeLeft", Ink, sizing);
    pill.SetActive(false);
    Icon(pill, "Icon", "Icons/Clock", 48);
    // The label follows the timer by itself. Whether the pill is seen is up to the caller, who
    // ties it to a state.
    pill.Add<TimerTimeDisplay>({timer, NumberLabel(pill, "Time", LightText.Sized(34))});
    return pill;
}

// Describes one offer for its dialog and for its entry at the side. The key "bonus.money" gives
// the title, and "bonus.money.about", "bonus.money.amount" and "bonus.money.take" the other texts,
// so all four must exist.
struct OfferStyle {
    std::string Name;
    /// The title's key; ".about", ".amount" and ".take" make the others.
    std::string Key;
    Engine::Sprite Icon;
    Theme::Color Color;
    /// Its name in the analytics events.
    std::string Event;
};

// What a window component needs from the dialog. The references point to objects in the tree; only
// Frame is a copy.
struct OfferParts {
    FrameParts Frame;
    Object& Card;
    FormattedLocalizedTmp& Amount;
    IAdsWatching& AdsWatching;
};

// Lays the dialog out and no more. The caller still has to add a window component to Frame.Root,
// or nothing works the dialog.
OfferParts OfferDialog(Object& layer, const OfferStyle& style) {
    const FrameParts frame =
        Dialog(layer, style.Name, {.Title = style.Key, .Icon = "Icons/Gift", .Color = style.Color});
    Object& card = Card(frame.Body, "Offer");
    Object& picture = Box(card, "Picture", {.Height = 340});
    Object& halo = Pin(Box(picture, "Halo"), Placement::At(Anchor::Center, {0, 0}, {320, 320}));
    // Two translucent discs and the icon on top of them: 320 across, then 320 - 2 * 28 = 264, then
    // 320 - 2 * 52 = 216. The tint is stronger where the discs overlap.
    Paint(halo, style.Color.WithAlpha(0.16F), Engine::Image::Round);
    Paint(halo, style.Color.WithAlpha(0.2F), Engine::Image::Round, Insets::All(28));
    halo.Add<Engine::Image>({.Sprite = style.Icon, .Margins = Insets::All(52)});
    auto& amount = FormattedLabel(card, "Amount", style.Key + ".amount", HeadingText.Sized(62).Centered());
    Label(card, "About", style.Key + ".about", NoteText.Sized(34).Centered());
    auto& ad = AdButton(frame.Body, "Ad", {.Event = style.Event, .Key = style.Key + ".take"}, {.Height = 140}).State;
    return {frame, card, amount, ad};
}

// BonusWindow must take its setup in the order frame, amount, timer, switch, ad watching.
template <class BonusWindow>
Window& BuildTimedOffer(const Screens& screens, const OfferStyle& style) {
    const OfferParts offer = OfferDialog(screens.Windows, style);
    auto& timer = offer.Card.Add<TimerDisplay>();
    // The window gets this switch and the timer by reference, and the pill follows both, so the
    // two never need to know each other.
    auto& isRunning = offer.Card.Add<Switch>();
    ShowWhileOn(isRunning, TimeLeft(offer.Card, timer, {.Height = 80}));
    auto& window =
        offer.Frame.Root.Add<BonusWindow>({offer.Frame.Setup, offer.Amount, timer, isRunning, offer.AdsWatching});
    screens.Steps.Add(Deferred::Windows, window);
    return window;
}

// Checker cannot be deduced and is named at the call. It sits on the keeper, and gets the movable
// part and the button of the panel along with the window.
template <class Checker>
void BuildOfferPanel(const Screens& screens, std::string name, const OfferStyle& style, Window& window) {
    const SidePanelParts side = SidePanel(screens.Hud, screens.Hud.LeftSide, std::move(name), Gold, {168, 160});
    // The inset and the smaller radius go together: less by the same SmallGap, the corners stay
    // parallel to the gold rim that remains around the face.
    Paint(side.Panel.Face, Cream, Radius - SmallGap, Insets::All(SmallGap));
    Icon(side.Panel.Face, "Icon", style.Icon, 112);
    side.Panel.Marker.SetActive(true);
    screens.Steps.Add(Deferred::Checkers, side.Keeper.Add<Checker>({window, side.Movable, side.Panel.Button}));
}

void BuildDoubleProfit(const Screens& screens) {
    const OfferStyle style{"TemporaryMoneyBonusWindow", "bonus.profit", "Icons/Profit", Coral, "double_profit"};
    Window& window = BuildTimedOffer<Windows::TemporaryMoneyBonusWindow>(screens, style);

    const HudButton button = SideButton(screens.Hud.LeftSide, "DoubleProfit", style.Icon, "bonus.profit.start", window);
    // A second timer and switch, apart from those in the dialog: these belong to the display that
    // is registered below.
    auto& timer = button.Root.Add<TimerDisplay>();
    auto& isRunning = button.Root.Add<Switch>();
    auto& timeLeft = NumberLabel(button.Face, "TimeLeft", SideCaption);
    timeLeft.Owner().Add<TimerTimeDisplay>({timer, timeLeft});
    ShowWhileOn(isRunning, timeLeft.Owner());
    // Label and time take turns on one switch, so one of them is shown at a time. The label is
    // found by its name and dereferenced, so SideButton has to go on calling it "Label".
    ShowWhileOff(isRunning, *button.Face.FindChild("Label"));

    const ChipParts factor = Chip(button.Face, "Factor");
    Pin(factor.Root, Placement::At(Anchor::TopRight, {26, 16}));
    // Fixed text that is not read from the bonus, so a change of the factor has to be made here
    // too.
    factor.Value.SetText("×2");
    button.Root.Add<Zelt::Switches::States::GraphicColorState>({isRunning, factor.Ground, Green, Slate});

    // An immediate step, unlike the window's, so it has run before other components are created.
    screens.Steps.Add(Immediate::Displays, button.Root.Add<Display::TemporaryMoneyBonusDisplay>({isRunning, timer}));
}

// This offer has no time to show, so it is built straight from OfferDialog, without a timer or a
// switch.
void BuildMoneyOffer(const Screens& screens) {
    const OfferStyle style{"MoneyBonusWindow", "bonus.money", "Icons/Coins", Teal, "money_bonus"};
    const OfferParts offer = OfferDialog(screens.Windows, style);
    auto& window =
        offer.Frame.Root.Add<Windows::MoneyBonusWindow>({offer.Frame.Setup, offer.Amount, offer.AdsWatching});
    BuildOfferPanel<MoneyBonusOfferChecker>(screens, "Money", style, window);
}

void BuildServiceOffer(const Screens& screens) {
    const OfferStyle style{"ServiceTimeBonusWindow", "bonus.service", "Icons/Speed", Plum, "service_bonus"};
    Window& window = BuildTimedOffer<Windows::ServiceTimeBonusWindow>(screens, style);
    BuildOfferPanel<ServiceTimeBonusChecker>(screens, "Service", style, window);
}

void BuildSubsidyNote(const Screens& screens) {
    const SidePanelParts side = SidePanel(screens.Hud, screens.Hud.LeftSide, "Subsidy", Ink, {290, 124});
    // It only tells, and a touch goes through it to the mall.
    side.Panel.Button.SetEnabled(false);
    Label(side.Panel.Face, "Caption", "bonus.subsidy", LightText.Sized(28).Centered());
    Object& row = Row(side.Panel.Face, "Income", Tight);
    Icon(row, "Icon", "Icons/Coin", 48);
    // The text of the money offer's amount serves here as well, as "bonus.money" with ".amount"
    // makes the same key. A change of that text shows in both places.
    auto& amount = FormattedLabel(row, "Amount", "bonus.money.amount", LightText.In(Gold));
    side.Keeper.Add<Game::UI::Display::ProfitAccrualDisplay>({screens.Field.Subsidy, side.Movable, amount, 0.5F});
}

} // namespace

// All four add to the left side, so the order of the calls is the order there.
void BuildBonuses(const Screens& screens) {
    BuildDoubleProfit(screens);
    BuildMoneyOffer(screens);
    BuildServiceOffer(screens);
    BuildSubsidyNote(screens);
}

void BuildAdministratorsBonus(const Screens& screens, Object& column) {
    Object& card = Card(column, "Bonus");
    auto& timer = card.Add<TimerDisplay>();
    Object& heading = Row(card, "Heading", Spaced, {.Height = 72});
    Icon(heading, "Icon", "Icons/Experience", 68);
    Label(heading, "Title", "bonus.experience", BodyText, Grow);
    // No window sets a switch here: the state is taken from the timer itself, and the pill follows
    // that.
    ShowWhileOn(card.Add<Zelt::Switches::States::TimerState>({timer}), TimeLeft(heading, timer, {310, 72}));

    Object& buttons = Row(card, "Buttons");
    const AdButtonParts ad = AdButton(buttons, "Ad", {.Event = "administrators_bonus", .Key = "bonus.minutes"}, Grow);
    const PriceButtonParts buy = PriceButton(buttons, "Buy", "", "Icons/Gem", Green, Grow);
    auto& hours = FormattedCaption(buy, "Hours", "bonus.hours");
    auto& purchase = SellForGems(buy, "buy_administrators_bonus");
    // An ad gives 15 * 60 = 900 seconds, and 40 gems give 4 * 3600 = 14400, sixteen times as much.
    // The caption for the bought time is passed along to be filled. The one on the ad button is
    // not, so the text "bonus.minutes" has to be kept in step with AdsBonusSeconds by hand.
    screens.Steps.Add(Deferred::Windows,
                      card.Add<Game::UI::Windows::Room::AdministratorsBonusDisplay>({.BuySecondsDisplay = hours,
                                                                                     .TimerDisplay = timer,
                                                                                     .AdsBonusWatching = ad.State,
                                                                                     .BuyBonusButton = purchase,
                                                                                     .AdsBonusSeconds = 15 * 60,
                                                                                     .BuyBonusSeconds = 4 * 3600,
                                                                                     .PriceBonus = 40}));
}

} // namespace Scenes
