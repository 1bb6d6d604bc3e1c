#include "Scenes/Screens/BonusScreens.h"

#include "Game/UI/Windows/Room/AdministratorsBonusDisplay.h"
#include "Scenes/Screens/Screens.h"
#include "Scenes/Theme/AdButton.h"
#include "Scenes/Theme/Frames.h"
#include "Zelt/Analytics/ActionAnalytics.h"
#include "Zelt/Switches/States.h"

namespace Scenes {

using namespace Theme;
using Zelt::Time::Timer::TimerTimeDisplay;
using Zelt::Time::Timer::UI::TimerDisplay;

namespace {

/// The time that a bonus has left. It starts inactive.
Object& TimeLeft(Object& parent, const TimerDisplay& timer, Sizing sizing) {
    Object& pill = Pill(parent, "TimeLeft", Ink, sizing);
    pill.SetActive(false);
    Icon(pill, "Icon", "Icons/Clock", 48);
    pill.Add<TimerTimeDisplay>({timer, NumberLabel(pill, "Time", LightText.Sized(34))});
    return pill;
}

} // namespace

void BuildAdministratorsBonus(const Screens& screens, Object& column) {
    Object& card = Card(column, "Bonus");
    auto& timer = card.Add<TimerDisplay>();
    Object& heading = Row(card, "Heading", Spaced, {.Height = 72});
    Icon(heading, "Icon", "Icons/Experience", 68);
    Label(heading, "Title", "bonus.experience", BodyText, Grow);
    ShowWhileOn(card.Add<Zelt::Switches::States::TimerState>({timer}), TimeLeft(heading, timer, {310, 72}));

    Object& buttons = Row(card, "Buttons");
    const AdButtonParts ad = AdButton(buttons, "Ad", {.Event = "administrators_bonus", .Key = "bonus.minutes"}, Grow);
    const PriceButtonParts buy = PriceButton(buttons, "Buy", "", "Icons/Gem", Green, Grow);
    auto& hours = FormattedLabel(buy.Face, "Hours", "bonus.hours", LightText.Sized(32).Centered());
    hours.Owner().SetSiblingIndex(0);
    auto& purchase = buy.Root.Add<Zelt::Common::Purchased::IntBuyButton>({buy.Button, buy.Price});
    buy.Root.Add<Zelt::Analytics::PurchaseAnalytics>({purchase, "buy_administrators_bonus"});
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
