/*
 * Puts together the offline earnings dialog and the rating dialog, along with the components that
 * bring them up. Two builders lay out the frames and return the window components. BuildPrompts
 * then creates the offer, its analytics and the rating observer on a separate object, gives them
 * the windows, and registers the parts that start later in screens.Steps. Both dialogs have a
 * blocking backdrop and add a button of their own to the close buttons, which must happen before
 * the window is constructed from that setup.
 */
#include "Scenes/Screens/PromptScreens.h"

#include "Engine/Storage/Resources.h"
#include "Game/Analytics/OfflineEarningsAnalytics.h"
#include "Game/UI/RateGame.h"
#include "Scenes/Screens/OfferCards.h"
#include "Scenes/Screens/Screens.h"
#include "Scenes/Theme/AdButton.h"
#include "Scenes/Theme/Frames.h"

namespace Scenes {

using namespace Theme;
using namespace Game::UI;

namespace {

/// A card with a large icon, for an amount to go below.
Object& Prize(Object& row, std::string name, Engine::Sprite icon) {
    Object& card = Card(row, std::move(name), Grow);
    Icon(card, "Icon", std::move(icon), 160);
    // The card is returned rather than the icon, so that the caller's label becomes the next
    // child, after the picture.
    return card;
}

Windows::OfflineEarningsWindow& BuildOfflineEarningsWindow(Object& layer) {
    FrameParts frame =
        Dialog(layer, "OfflineEarningsWindow",
               {.Title = "offline.title", .Icon = "Icons/Moon", .Color = Blue, .Backdrop = Backdrop::Blocks});
    Label(frame.Body, "About", "offline.about", BodyText.Centered().Wrapped());
    Object& prizes = Row(frame.Body, "Prizes");
    const TextStyle amount = HeadingText.Sized(60).Centered();
    Engine::Text& money = PlainLabel(Prize(prizes, "Money", "Icons/Coins"), "Amount", amount);
    Engine::Text& reputation = PlainLabel(Prize(prizes, "Reputation", "Icons/Heart"), "Amount", amount);

    Object& time = Card(frame.Body, "Time");
    Object& heading = Row(time, "Heading");
    Icon(heading, "Icon", "Icons/Clock");
    Label(heading, "Caption", "offline.away", BodyText, Grow);
    Engine::Text& away = PlainLabel(heading, "Away", BodyText);
    auto& bar = ProgressBar(time, "Bar", Blue);
    auto& most = FormattedLabel(time, "Most", "offline.most", NoteText.Sized(30));

    Object& offers = Row(frame.Body, "Offers");
    // Both offers take this one sizing, so the doubling for an ad and the tripling for gems get
    // equal halves of the row.
    const Sizing half{.Height = 140, .Grow = 1};
    const AdButtonParts ad = AdButton(offers, "Double", {.Event = "offline_earnings", .Key = "offline.double"}, half);
    const PriceButtonParts triple = PriceButton(offers, "Triple", "offline.triple", "Icons/Gem", Green, half);
    // This turns the plain price button into one that spends gems. The amount is not set here: the
    // window receives it as Price, 15, together with the button.
    auto& buy = SellForGems(triple, "buy_offline_earnings");
    // Collect counts as a close button, so that accepting the plain earnings also dismisses the
    // dialog.
    frame.Setup.CloseButtons.push_back(&TextButton(frame.Body, "Collect", "offline.collect", Sand).Button);
    // Designated initialisers must keep the order in which the fields are declared, so a new field
    // has to go in its proper place.
    return frame.Root.Add<Windows::OfflineEarningsWindow>({.Frame = frame.Setup,
                                                           .MoneyDisplay = money,
                                                           .ReputationDisplay = reputation,
                                                           .CurrentTime = away,
                                                           .MaximumTime = most,
                                                           .ProgressBar = bar,
                                                           .AdsWatching = ad.State,
                                                           .BuyButton = buy,
                                                           .Price = 15});
}

Windows::RateGameWindow& BuildRateWindow(Object& layer) {
    FrameParts frame = Dialog(layer, "RateGameWindow",
                              {.Title = "rate.title", .Icon = "Icons/Marigold", .Backdrop = Backdrop::Blocks});
    Object& stars = Row(frame.Body, "Stars", Centered);
    // The sizes rise to 150 in the middle and fall again. The stars are decoration: no reference
    // to them is kept, and all five share one name.
    for (const float size : {100.0F, 124.0F, 150.0F, 124.0F, 100.0F}) {
        Icon(stars, "Star", "Icons/Star", size);
    }
    Label(frame.Body, "About", "rate.about", BodyText.Centered().Wrapped());
    Object& prizes = Row(frame.Body, "Prizes");
    auto& gems = FormattedLabel(Prize(prizes, "Gems", "Icons/GemsHandful"), "Amount", "rate.gems", BodyText.Centered());
    auto& bonus = FormattedLabel(Prize(prizes, "Bonus", "Icons/Profit"), "Amount", "rate.bonus", BodyText.Centered());
    Object& buttons = Row(frame.Body, "Buttons");
    // Later is created before Rate, which is built inside the initialiser below, so the row
    // receives them in that order.
    frame.Setup.CloseButtons.push_back(&TextButton(buttons, "Later", "rate.later", Sand, Grow).Button);
    // The gems are a plain count, while the money bonus is given as a span of time: 30 * 60 = 1800
    // seconds. The store page is read from the settings once, while the window is being built.
    return frame.Root.Add<Windows::RateGameWindow>(
        {.Frame = frame.Setup,
         .RateGameButton = TextButton(buttons, "Rate", "rate.rate", Green, Grow).Button,
         .GemsDisplay = gems,
         .BonusMoneyDisplay = bonus,
         .GemsCount = 30,
         .BonusMoneySecondsCount = 30 * 60,
         .Url = Engine::Resources::Current().Setting<std::string>("StorePage")});
}

} // namespace

void BuildPrompts(const Screens& screens) {
    // The object is a sibling of the windows layer, so that the components which open the dialogs
    // do not live on the dialogs themselves. The layer must therefore have a parent.
    Object& prompts = screens.Windows.Parent()->AddChild("Prompts");

    auto& earningsWindow = BuildOfflineEarningsWindow(screens.Windows);
    auto& earnings = prompts.Add<OfflineEarningsOffer>({earningsWindow});
    // The inner braces are the list of starting offers, with one entry so far. Another offer meant
    // for the start of the game would join it there.
    prompts.Add<Game::Purchasing::Offers::Common::StartingOfferCreator>({{&earnings}});
    prompts.Add<Game::Analytics::OfflineEarningsAnalytics>({earningsWindow});
    screens.Steps.Add(Deferred::Windows, earningsWindow);
    screens.Steps.Add(Deferred::Offers, earnings);

    // The Boutique, the Toy Shop, the Pizzeria and the Jeweller: by then the player knows the game.
    const std::vector<int> roomsWorthCelebrating{5, 8, 10, 11};
    auto& rateWindow = BuildRateWindow(screens.Windows);
    screens.Steps.Add(Deferred::Windows, rateWindow);
    screens.Steps.Add(Deferred::Checkers, prompts.Add<RateGameObserver>({rateWindow, roomsWorthCelebrating}));
}

} // namespace Scenes
