/*
 * Builds the visitors sheet, which lists the open kinds above the locked ones, together with the
 * window for a single kind and the window for buying its next trust star. The sheet receives
 * functions that spawn one card for a kind, while the two windows are built once and reused for
 * every kind. Switches carry the changing state: the layout binds objects to a switch, and the
 * window or item component is handed that switch. The windows are built from the innermost
 * outwards, as each component takes a reference to the one it leads to.
 */
#include "Scenes/Screens/VisitorsScreen.h"

#include "Game/Data/Catalogue.h"
#include "Game/Tools/GridLayoutCustomizingSize.h"
#include "Game/UI/Display/CurrencyDisplays.h"
#include "Game/UI/Windows/VisitorsWindow.h"
#include "Scenes/Screens/Screens.h"
#include "Scenes/Theme/Frames.h"
#include "Zelt/Analytics/ActionAnalytics.h"

#include <fmt/core.h>

#include <algorithm>

namespace Scenes {

using namespace Theme;
using namespace Game::UI::Windows::Visitor;
using namespace Game::UI::Windows::Visitors;
using Game::Core::World::Visitors::Data::VisitorConfig;
using Game::UI::StarsSwitch;
using Game::UI::Windows::TrustStar::TrustStarWindow;
using Zelt::Switches::Common::Switch;

namespace {

// Used for the action buttons and for the note that replaces them, so a row keeps its layout when
// the maximum is reached.
constexpr Sizing ActionSize{280, ButtonHeight};
/// The least that a cell of the list measures.
constexpr float SmallestCell = 290;

/// The windows that serve every kind have room for the stars of any.
int MostStars() {
    // An empty catalogue gives 0 and so a row without stars. With kinds of at most 3 and 5 stars
    // the result is 5.
    int most = 0;
    for (const VisitorConfig* kind : Game::Data::Catalogue::Visitors()) {
        most = std::max(most, kind->TrustLevel.MaximumLevel);
    }
    return most;
}

// Each place is an empty star with a filled one inside it. Only the filled ones go to the switch,
// from left to right, so the empty outlines stay visible whatever is earned.
StarsSwitch& Stars(Object& parent, int count, float size, Align along = Align::Center) {
    Object& row = Row(parent, "Stars", {.Spacing = size / 12, .Along = along});
    std::vector<Object*> stars;
    for (int star = 1; star <= count; ++star) {
        Object& place = Icon(row, fmt::format("Star{}", star), "Icons/StarEmpty", size).Owner();
        stars.push_back(&Icon(place, "Earned", "Icons/Star", size).Owner());
    }
    return row.Add<StarsSwitch>({stars});
}

/// A switch that puts a note in the button's place once there is nothing more to buy.
Switch& MaximumInPlaceOf(Object& button) {
    // The button must already be in its row, because the note is added to the button's parent. The
    // switch sits there too, as the row stays visible whichever of the two is hidden. The caller
    // has to pass the returned switch to the component that knows the level.
    Object& row = *button.Parent();
    Object& note = Pill(row, "Maximum", Sand, ActionSize);
    Label(note, "Label", "visitors.maximum", BodyText.In(Slate).Centered());
    auto& isMax = row.Add<Switch>();
    ShowWhileOff(isMax, button);
    ShowWhileOn(isMax, note);
    return isMax;
}

TrustStarWindow& BuildTrustStarWindow(Object& layer) {
    const FrameParts frame =
        Dialog(layer, "TrustStarWindow", {.Title = "visitors.trust", .Icon = "Icons/Star", .Color = Plum});
    Object& card = Card(frame.Body, "Trust");
    // The window is shared by kinds with different maximums, so it is built with places for the
    // highest one.
    StarsSwitch& stars = Stars(card, MostStars(), 136);
    Object& cap = Pill(card, "LoyaltyCap");
    Icon(cap, "Icon", "Icons/Heart");
    Label(cap, "Label", "visitors.star.cap", LightText.Sized(35), Grow);
    auto& current = PlainLabel(cap, "Current", LightText.Sized(46));
    // The arrow and the next value share a row of their own so that one switch can hide both and
    // leave the current value standing.
    Object& raise = Row(cap, "Raise", {.Spacing = 14});
    Icon(raise, "Arrow", "Icons/Arrow", 40);
    auto& next = PlainLabel(raise, "Next", BodyText.Sized(46).In(Gold));

    // Costs, note and button are grouped for the same reason: at the maximum the whole offer
    // disappears at once.
    Object& offer = Column(frame.Body, "Offer");
    Object& costs = Row(offer, "Costs");
    auto& blueprints = Stat(costs, "Blueprints", "Icons/Blueprint", "visitors.star.blueprints").Value;
    auto& emblems = Stat(costs, "Emblems", "Icons/Emblem", "visitors.star.emblems").Value;
    Label(offer, "Note", "visitors.star.note", NoteText.Centered());
    const ButtonParts buy = TextButton(offer, "Buy", "visitors.star.buy", Green, {}, "Icons/Star");
    auto& purchase = buy.Root.Add<Zelt::Common::Purchased::ConditionPurchaseButton>({buy.Button});
    // The button's look follows the purchase component, so it turns grey while that is off.
    buy.Look.GreyWhileOff(purchase);
    buy.Root.Add<Zelt::Analytics::PurchaseAnalytics>({purchase, "buy_trust_star"});

    // One switch decides between the two states of the window. While it is off, the next value and
    // the offer show; while it is on, only the closing note takes their place.
    auto& isMax = frame.Body.Add<Switch>();
    ShowWhileOff(isMax, raise);
    ShowWhileOff(isMax, offer);
    ShowWhileOn(isMax, Label(frame.Body, "Maximum", "visitors.star.maximum", NoteText.Sized(36).Centered()).Owner());
    return frame.Root.Add<TrustStarWindow>({.Frame = frame.Setup,
                                            .StarsSwitch = stars,
                                            .MaxSwitch = isMax,
                                            .CurrentLoyaltyDisplay = current,
                                            .NextLoyaltyDisplay = next,
                                            .BlueprintsLevelDisplay = blueprints,
                                            .EmblemsDisplay = emblems,
                                            .PurchaseButton = purchase});
}

/// A card that explains something above a row for it.
struct Topic {
    Object& Card;
    /// Under the heading, to the left of the button.
    Object& Figure;
    // It already holds the figure, so a button added by the caller lands to the right of it, and
    // MaximumInPlaceOf then adds its note behind that.
    Object& Row;
};

// One key yields both texts: "visitors.trust" is the heading and "visitors.trust.note" the
// explanation, so a new topic needs both entries in the language tables.
Topic BuildTopic(Object& body, std::string name, const std::string& key) {
    Object& card = Card(body, std::move(name));
    Object& row = Row(card, "Row");
    Object& figure = Column(row, "Figure", Tight, Grow);
    Label(figure, "Heading", key, HeadingText);
    Label(card, "Note", key + ".note", NoteText);
    return {card, figure, row};
}

// The component goes on the card and not on the button, which is hidden at the maximum. It gets
// the level text, the upgrade button and the switch for the maximum together.
LoyaltyLevelDisplay& BuildLoyalty(Object& body) {
    const Topic topic = BuildTopic(body, "Loyalty", "visitors.loyalty");
    auto& level = FormattedLabel(topic.Figure, "Level", "visitors.loyalty.level", BodyText.In(Darker(Coral)));
    const auto raise = PriceButton(topic.Row, "Raise", "visitors.loyalty.raise", "Icons/Heart", Green, ActionSize);
    auto& upgrade = raise.Root.Add<Zelt::UI::Buttons::DoubleUpgradeButton>({raise.Button, AsNumber(raise.Price)});
    raise.Look.GreyWhileOff(upgrade);
    return topic.Card.Add<LoyaltyLevelDisplay>({level, upgrade, MaximumInPlaceOf(raise.Root)});
}

// The dialog is made without a title, since the frame's title label serves as the display for the
// visitor's name. The picture and the numbers are likewise blank here and passed to the component.
VisitorWindow& BuildVisitorWindow(Object& layer) {
    const FrameParts frame = Dialog(layer, "VisitorWindow", {.Icon = "Icons/Visitor", .Color = Plum});
    Object& top = Row(frame.Body, "Portrait");
    auto& picture = Picture(top, "Picture", {}, 320);
    Object& stats = Column(top, "Stats", Spaced, Grow);
    auto& bonus = Stat(stats, "Bonus", "Icons/Coin", "visitors.bonus").Value;
    auto& loyalty = Stat(stats, "Loyalty", "Icons/Heart", "visitors.loyalty").Value;
    LoyaltyLevelDisplay& loyaltyDisplay = BuildLoyalty(frame.Body);

    const Topic trust = BuildTopic(frame.Body, "Trust", "visitors.trust");
    StarsSwitch& stars = Stars(trust.Figure, MostStars(), 64, Align::Start);
    const ButtonParts star = TextButton(trust.Row, "Star", "visitors.trust.raise", Plum, ActionSize);
    // The marker on the star button is bound to this switch, which the window receives as
    // CorrectSwitch.
    auto& canBuyStar = trust.Card.Add<Switch>();
    ShowWhileOn(canBuyStar, Marker(star.Face));

    // It has to be built before the visitor window's component, which takes a reference to it, and
    // it goes on the same layer.
    TrustStarWindow& starWindow = BuildTrustStarWindow(layer);
    auto& window = frame.Root.Add<VisitorWindow>(
        {.Frame = frame.Setup,
         .Icon = picture,
         .NameDisplay = frame.Title,
         .TrustLevelDisplay = trust.Card.Add<TrustLevelDisplay>({stars, MaximumInPlaceOf(star.Root)}),
         .LoyaltyLevelDisplay = loyaltyDisplay,
         .LoyaltyLevelTextDisplay = AsNumber(loyalty),
         .ProfitDisplay = bonus.Owner().Add<FormattedLocalizedTmp>({"visitors.percent"}),
         .CorrectSwitch = canBuyStar,
         .UpgradeTrustStarButton = star.Button,
         .TrustStarWindow = starWindow});
    // The tracking needs both windows, so it can only be added once the outer component exists as
    // well.
    frame.Root.Add<Zelt::UI::Windows::WindowHidingTracking>({window, starWindow});
    return window;
}

// Builds the card of an open kind. The builder captures the kind by reference, so the
// configuration must stay alive for as long as the builder may run.
VisitorItem& SpawnOpenKind(Object& grid, const VisitorConfig& kind) {
    return grid.Spawn(fmt::format("Kind{}", kind.Id), [&kind](Object& slot) -> VisitorItem& {
        const ButtonParts card = StackedButton(AsSlot(slot), "Card", White, Grow);
        auto& picture = Icon(card.Face, "Picture", {}, 186);
        Label(card.Face, "Name", kind.Name, BodyText.Sized(34).Centered());
        // A card belongs to one kind, so it shows that kind's own maximum and not the highest of
        // all, as the shared windows do.
        StarsSwitch& stars = Stars(card.Face, kind.TrustLevel.MaximumLevel, 44);
        const ChipParts level = Chip(card.Face, "Loyalty");
        Pin(level.Root, Placement::At(Anchor::TopLeft, {16, -16}, {0, 56}));
        // The switch goes on the slot, outside the card, and shows the upgrade icon in the corner
        // only while it is on.
        auto& canUpgrade = slot.Add<Switch>();
        ShowWhileOn(canUpgrade, Pin(Icon(card.Face, "Upgrade", "Icons/Upgrade").Owner(),
                                    Placement::At(Anchor::TopRight, {-14, -14}, {64, 64})));
        return slot.Add<VisitorItem>({picture, card.Button, stars, AsNumber(level.Value), canUpgrade});
    });
}

// Only the id of the kind is used here, for the object's name. The picture and the name label go
// to the item blank, and the item has no button, so a locked card has nothing to tap.
CloseVisitorItem& SpawnLockedKind(Object& grid, const VisitorConfig& kind) {
    return grid.Spawn(fmt::format("Kind{}", kind.Id), [](Object& slot) -> CloseVisitorItem& {
        Object& card = Column(AsSlot(slot), "Card",
                              {.Spacing = SmallGap, .Padding = Insets::Sides(14), .Along = Align::Center}, Grow);
        Paint(card, Sand);
        // The translucent ink tint turns the picture into a silhouette.
        auto& shadow = Icon(card, "Picture", {}, 210, Ink.WithAlpha(0.4F));
        Pin(Icon(card, "Lock", "Icons/Lock"), Placement::At(Anchor::TopRight, {-16, -16}, {60, 60}));
        return slot.Add<CloseVisitorItem>({shadow, Label(card, "Name", "", BodyText.Sized(34).In(Slate).Centered())});
    });
}

// The cells start as squares of the smallest size. The layout is then handed to the component that
// adjusts it, so the 290 is a starting value and not the final width.
Object& SquareGrid(Object& parent, std::string name) {
    Object& grid = Box(parent, std::move(name));
    grid.Add<Game::Tools::GridLayoutCustomizingSize>(
        {grid.Add<Engine::GridLayout>({.CellSize = {SmallestCell, SmallestCell}, .Spacing = {Gap, Gap}})});
    return grid;
}

void BuildEmblemsDisplay(const FrameParts& frame, StartUpSteps& steps) {
    Engine::Text& amount = CurrencyPill(frame.Header, "Emblems", "Icons/Emblem", {.Width = 250});
    // The pill was added to the header after the close button. Moving the button to the end puts
    // it back in the last place, behind the pill.
    frame.Close.Owner().SetSiblingIndex(static_cast<int>(frame.Header.Children().size()));
    steps.Add(Immediate::Displays, frame.Header.Add<Game::UI::Display::TrustEmblemsCurrencyDisplay>(
                                       {frame.Header.Add<Zelt::UI::Display::IntValueDisplay>({amount})}));
}

} // namespace

void BuildVisitors(const Screens& screens) {
    const FrameParts frame =
        Sheet(screens.Windows, "VisitorsWindow",
              {.Title = "hud.visitors", .Icon = "Icons/Visitor", .Color = Plum, .Height = TallestWindow});
    BuildEmblemsDisplay(frame, screens.Steps);
    Object& list = ScrollList(frame.Body, "List").Content;
    // Open kinds are added before the locked ones and so stand above them in the list.
    Object& open = SquareGrid(list, "Open");
    // The note and the grid of locked kinds share one column, which the window receives as a
    // panel, so both can be hidden in one go.
    Object& locked = Column(list, "Locked");
    Label(locked, "Note", "visitors.locked", NoteText);

    // Built ahead of the list's component, which holds a reference to it for showing the details
    // of a kind.
    VisitorWindow& visitorWindow = BuildVisitorWindow(screens.Windows);
    auto& window = frame.Root.Add<VisitorsWindow>({.Frame = frame.Setup,
                                                   .VisitorWindow = visitorWindow,
                                                   .VisitorItemTemplate = SpawnOpenKind,
                                                   .CloseVisitorItemTemplate = SpawnLockedKind,
                                                   .ParentCollectedItems = open,
                                                   .ParentNotCollectedItems = SquareGrid(locked, "Kinds"),
                                                   .NotCollectedPanel = locked,
                                                   .ParentItems = list});
    screens.Steps.Add(Deferred::Windows, visitorWindow);
    screens.Steps.Add(Deferred::Windows, window);
    OpenOnTap(screens.Hud.Visitors.Button, window);
}

} // namespace Scenes
