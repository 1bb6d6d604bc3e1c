/*
 * Builds the store sheet as one scrolling list with sections for chests, special offers, managers
 * and gems, and links it to its HUD button. The card functions are passed to the section
 * components as templates instead of being called here, so the number of cards is not fixed in
 * this code. Each card function lays out one card and returns its item component, already holding
 * references to the pictures, labels and buttons it needs. The windows for offers and chest
 * details are built before the store, because the chest section needs a reference to the latter.
 */
#include "Game/Purchasing/UI/InGameStoreWindow.h"
#include "Scenes/Screens/OfferCards.h"
#include "Scenes/Screens/Screens.h"
#include "Scenes/Screens/StoreScreens.h"
#include "Scenes/Theme/AdButton.h"
#include "Scenes/Theme/CenteredRows.h"
#include "Scenes/Theme/Frames.h"
#include "Zelt/Switches/States.h"
#include "Zelt/Time/Timer/TimerViews.h"

// The items are added while the store is closed, so none of them comes to life before it has its offer.
namespace Scenes {

using namespace Theme;
using namespace Game::Purchasing::UI::Windows::InGameStore;
using namespace Zelt::Common::Purchased;
using Zelt::Time::Timer::UI::TimerDisplay;

namespace {

// Shared by the two buttons of the free chest and the countdowns that replace them, so the row
// keeps its height when they swap.
constexpr float WaitHeight = 116;

// The heading is returned next to the section because some sections leave its text to their
// component.
struct SectionParts {
    Object& Root;
    LocalizedTmp& Head;
};

// Without a key the heading starts blank, as for the chests and the gems, whose components receive
// the label.
SectionParts Section(Object& list, std::string name, Engine::Sprite icon, std::string key = {}) {
    Object& section = Column(list, std::move(name), {.Spacing = Gap, .Padding = {.Bottom = Gap}});
    Object& head = Row(section, "Head", {.Spacing = 18, .Padding = Insets::Sides(6)}, {.Height = 64});
    Icon(head, "Icon", std::move(icon), 60);
    LocalizedTmp& title = Label(head, "Title", std::move(key), HeadingText);
    Paint(Box(head, "Rule", {.Height = 6, .Grow = 1}), Stone, Engine::Image::Round);
    return {section, title};
}

/// Puts a countdown in a button's place for as long as a pause runs.
TimerDisplay& WaitInPlaceOf(Object& button, Engine::Sprite icon) {
    // The button must already sit in its row, since the countdown is added to the button's parent.
    // The timer and its state also go on the row: the button and the pill take turns being hidden,
    // but the row is hidden by neither switch.
    Object& row = *button.Parent();
    // The pill is named after its button, so "Free" gets "FreeWait" and the two pills in one row
    // can be told apart.
    Object& wait = Pill(row, button.Name() + "Wait", Sand, {.Height = WaitHeight, .Grow = 1});
    Icon(wait, "Icon", std::move(icon), 52);
    auto& timer = row.Add<TimerDisplay>();
    wait.Add<Zelt::Time::Timer::TimerTimeDisplay>({timer, NumberLabel(wait, "Time", BodyText.Sized(34))});
    auto& isWaiting = row.Add<Zelt::Switches::States::TimerState>({timer});
    ShowWhileOn(isWaiting, wait);
    ShowWhileOff(isWaiting, button);
    return timer;
}

// The chest can be opened in two ways, free of charge or for an ad, and each has its own timer.
// One may therefore be counting down while the other is still a button. The picture, name and
// count are left blank and passed on as the item's view.
Chests::FreeChestOfferItem& FreeChestCard(Object& section) {
    Object& card = CardRow(section, "Card");
    Object& picture = Column(card, "Chest", {}, {.Width = 270});
    Engine::Image& icon = Showcase(picture, "", ChestPlate, 230);
    Object& details = Column(card, "Details", Centered, Grow);
    Object& title = Row(details, "Title", Spaced, {.Height = 84});
    auto& name = FormattedLabel(title, "Name", "", HeadingText, Grow);
    auto& count = Amount(title, "Count", "Icons/Blueprint");

    Object& ways = Row(details, "Ways");
    const Sizing half{.Height = WaitHeight, .Grow = 1};
    const ButtonParts free = TextButton(ways, "Free", "store.free", Green, half);
    // This has to come before the ad button is added. Pills are appended to the row, so the order
    // becomes Free, FreeWait, Ad, AdWait, and each countdown appears exactly where its button was.
    TimerDisplay& freeTimer = WaitInPlaceOf(free.Root, "Icons/Clock");
    const auto ad = AdButton(ways, "Ad", {.Event = "free_chest", .Key = "store.open", .Color = Blue}, half);
    TimerDisplay& adTimer = WaitInPlaceOf(ad.Root, "Icons/Ad");
    return card.Add<Chests::FreeChestOfferItem>({.View = {icon, name, count},
                                                 .ExclamationIcon = Marker(picture),
                                                 .FreeTimerDisplay = freeTimer,
                                                 .AdsTimerDisplay = adTimer,
                                                 .FreeButton = card.Add<FreePurchaseButton>({free.Button}),
                                                 .AdsWatching = ad.State});
}

Chests::ChestOfferItem& ChestCard(Object& rows) {
    Object& card = Card(rows, NextName(rows, "Chest"));
    Engine::Image& icon = Showcase(card, "", ChestPlate, 190);
    // The picture gets a button of its own further down, so a tap on it is separate from a tap on
    // the buy button. The info icon marks that it can be tapped.
    Object& picture = icon.Owner();
    Pin(Icon(picture, "Info", "Icons/Info"), Placement::At(Anchor::TopRight, {-8, -8}, {48, 48}));
    Object& texts = Column(card, "Texts", {.Along = Align::Center}, Grow);
    auto& name = FormattedLabel(texts, "Name", "", BodyText.Sized(34).Centered());
    auto& count = Amount(texts, "Count", "Icons/Blueprint", BodyText.Sized(34).In(Slate));
    auto& buy = ChestButton(card, "", 112);
    return card.Add<Chests::ChestOfferItem>({{icon, name, count}, picture.Add<Engine::Button>(), buy});
}

// The texts are fixed keys, unlike on the chest cards, so the component needs nothing but the pay
// button.
SpecialOffers::DisableAdsOfferItem& NoAdsCard(Object& section) {
    Object& card = CardRow(section, "NoAds");
    Showcase(Column(card, "Emblem", {}, {.Width = 190}), "Icons/NoAds", NoAdsPlate, 190);
    Object& texts = Column(card, "Texts", Tight, Grow);
    Label(texts, "Name", "noads.title", HeadingText);
    Label(texts, "Note", "noads.note", NoteText.Sized(30));
    return card.Add<SpecialOffers::DisableAdsOfferItem>({PayButton(card, {.Width = 220}, "purchase_no_ads")});
}

ManagerOfferItem& ManagerOfferCard(Object& list) {
    const ManagerCardParts card = ManagerCard(list, "manager.offline.time");
    return card.Root.Add<ManagerOfferItem>(card.View);
}

SingleOfferItem& GemPackCard(Object& rows) {
    Object& card = Card(rows, NextName(rows, "Pack"));
    return card.Add<SingleOfferItem>(GemPack(card, 200));
}

} // namespace

// The inner call runs first: BuildOffers returns the window that answers a lack of gems,
// BuildChestInfo takes it, and the resulting info window goes to the chest section below.
void BuildStore(const Screens& screens) {
    auto& info = BuildChestInfo(screens, BuildOffers(screens));
    const FrameParts frame =
        Sheet(screens.Windows, "StoreWindow",
              {.Title = "hud.store", .Icon = "Icons/Chest", .Color = Plum, .Height = TallestWindow});
    Object& list = ScrollList(frame.Body, "List").Content;
    // For the chests and the gems both parts are kept, because their headings are passed on. The
    // other two sections have a fixed title and only need their root.
    const SectionParts chests = Section(list, "Chests", "Icons/Chest");
    Object& special = Section(list, "Special", "Icons/Gift", "store.special").Root;
    Object& managers = Section(list, "Managers", "Icons/Manager", "manager.title").Root;
    const SectionParts gems = Section(list, "Gems", "Icons/Gem");

    // The braces are evaluated in order, so inside the chest section the "Free" column is added
    // before the "Paid" rows and stands above them.
    auto& window = frame.Root.Add<InGameStoreWindow>(
        {frame.Setup,
         chests.Root.Add<Chests::ChestOfferSetItem>({.ChestInfoWindow = info,
                                                     .HeadDisplay = chests.Head,
                                                     .FreeChestOfferItemTemplate = FreeChestCard,
                                                     .ChestOfferItemTemplate = ChestCard,
                                                     .ParentFreeItem = Column(chests.Root, "Free"),
                                                     .ParentItems = CenteredRows(chests.Root, "Paid", {3, {0, 492}})}),
         special.Add<SpecialOffers::SpecialOfferSetItem>({NoAdsCard, special}),
         managers.Add<ManagerOfferSetItem>({ManagerOfferCard, Column(managers, "Items")}),
         gems.Root.Add<SingleOfferSetItem>({gems.Head, GemPackCard, CenteredRows(gems.Root, "Items", {3, {0, 470}})})});
    screens.Steps.Add(Deferred::Windows, window);
    BuildChestReward(screens);

    const HudButton& button = screens.Hud.Store;
    OpenOnTap(button.Button, window);
    // The checker sits on the HUD button and not in the store, so it does not depend on the store
    // being open.
    screens.Steps.Add(Deferred::Checkers, button.Root.Add<Game::UI::FreeChestChecker>({button.Marker}));
}

} // namespace Scenes
