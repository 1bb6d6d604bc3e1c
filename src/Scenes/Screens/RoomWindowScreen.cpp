/*
 * Lays out the window of an opened room: metrics on top, then a page of upgrades and a page for
 * the administrator, then the tabs between them. BuildCard shows the selected item, SpawnTile
 * makes the entries of the list, and BuildRoomWindow joins them through RoomContentDisplay and
 * RoomWindow. What changes with an item or a room is expressed by switches, which are wired to
 * views here and handed to the display components. RoomWindowHeight estimates the height of the
 * same layout without building it, so the two must be changed together.
 */
#include "Game/UI/HeadWindow.h"
#include "Game/UI/Windows/Room/RoomMetricsDisplay.h"
#include "Game/UI/Windows/Room/RoomSelectedContentDisplay.h"
#include "Game/UI/Windows/Room/RoomWindow.h"
#include "Scenes/Screens/RoomScreens.h"
#include "Scenes/Screens/Screens.h"
#include "Scenes/Theme/Frames.h"
#include "Zelt/Switches/StateViews.h"

namespace Scenes {

using namespace Theme;
using namespace Game::UI::Windows::Room;
using namespace Zelt::Switches::States;
using Game::Data::ImprovedBonusType;
using Zelt::Switches::Common::Switch;

namespace {

// Sets the columns of the grid and also the height estimate: five items fill one row, and the
// sixth starts a second.
constexpr int TilesInRow = 5;
constexpr float TileHeight = 132;
// Two rows of 132 make 264, so with the 24 the limit comes to 288 plus one Gap.
constexpr float ListHeight = 2 * TileHeight + Gap + 24;
constexpr float CardHeight = 356;
// Shared by the upgrade slot and the pill that replaces it at the highest level.
constexpr float ActionWidth = 330;

/// Lets the list be as tall as its tiles, up to two rows, so that no blank band stands between it and the tabs.
class FitsTiles final : public Engine::Element {
public:
    explicit FitsTiles(const Engine::ScrollView& list) : _list(list) {}

    float PreferredHeight(float width) const override {
        // Content that prefers 150 gives a list of 150; content that prefers 600 is held at
        // ListHeight, and the rest is reached by scrolling.
        return std::min(_list.Content().PreferredHeight(width), ListHeight);
    }

private:
    // Borrowed, not owned. The element is added to the view's own object, which keeps the two
    // together.
    const Engine::ScrollView& _list;
};

RoomMetricsDisplay& BuildMetrics(Object& body) {
    Object& row = Row(body, "Metrics", Spaced, {.Height = 116});
    // Icon and caption are blank because they depend on the kind of bonus the room gives; the
    // table below holds them for three kinds.
    const StatParts profit = Stat(row, "Profit", {}, "");
    const StatParts flow = Stat(row, "Flow", "Icons/Visitor", "metrics.flow");
    const StatParts energy = Stat(row, "Energy", "Icons/Energy", "metrics.energy_used");
    // A row here reads type, icon, caption, format. The table in BuildEffects puts the caption
    // before the icon, so rows cannot be carried over unchanged.
    auto& yield = profit.Root.Add<RoomContentMetricDisplay>(
        {.Icon = profit.Icon,
         .HeadDisplay = profit.Caption,
         .ProfitDisplay = AsNumber(profit.Value),
         .BonusDataCollection = {
             {ImprovedBonusType::EveryMinuteProfit, "Icons/Coin", "metrics.per_minute", "format.value"},
             {ImprovedBonusType::ServiceProfit, "Icons/Coin", "metrics.per_visitor", "format.value"},
             {ImprovedBonusType::Energy, "Icons/Energy", "metrics.energy_made", "format.value"}}});
    // The progress bar is added to the body and not to the row, so it comes after the three stats
    // instead of beside them.
    return row.Add<RoomMetricsDisplay>({yield, flow.Root.Add<FlowDisplay>({AsNumber(flow.Value)}),
                                        energy.Root.Add<RoomEnergyCostsDisplay>({AsNumber(energy.Value)}),
                                        ProgressBar(body, "Progress")});
}

/// What the selected item yields and uses.
ImprovementStateDisplay& BuildEffects(Object& parent) {
    Object& pill = Pill(parent, "Effects", Ink, {.Height = ButtonHeight, .Grow = 1});
    Engine::Image& icon = Icon(pill, "Icon", {});
    Object& bonus = Column(pill, "Bonus", {.Along = Align::Center}, Grow);
    LocalizedTmp& header = Label(bonus, "Header", "", CaptionText.Sized(27).In(Grey));
    Engine::Text& value = PlainLabel(bonus, "Value", LightText);
    Object& energy = Row(pill, "Energy", {.Spacing = 2});
    Icon(energy, "Icon", "Icons/Energy", 50);
    // An item can also affect service time and flow, so this table has five types where the
    // metrics have three. A new type of bonus for items needs a row here for its header and icon.
    return pill.Add<ImprovementStateDisplay>(
        {.EnergyCostsDisplay = energy.Add<ImprovedEnergyCostsDisplay>({PlainLabel(energy, "Value", LightText)}),
         .Header = header,
         .Icon = icon,
         .BonusDisplay = value,
         .BonusesData = {{ImprovedBonusType::EveryMinuteProfit, "metrics.per_minute", "Icons/Coin"},
                         {ImprovedBonusType::ServiceProfit, "metrics.per_visitor", "Icons/Coin"},
                         {ImprovedBonusType::Time, "metrics.service_time", "Icons/Clock"},
                         {ImprovedBonusType::Flow, "metrics.flow", "Icons/Visitor"},
                         {ImprovedBonusType::Energy, "metrics.energy_made", "Icons/Energy"}}});
}

// The three parts go separate ways: the display and the requirement to RoomWindow, the button to
// the caller in RoomWindowParts.
struct CardParts {
    RoomSelectedContentDisplay& Display;
    Game::UI::Windows::RoomRequiredDisplay& Requirement;
    Engine::Button& Upgrade;
};

CardParts BuildCard(Object& page) {
    Object& card = Card(page, "Card", {.Height = CardHeight});
    Object& about = Row(card, "About", {.Spacing = 24}, Grow);
    Engine::Image& picture = Picture(about, "Picture", {}, 150);
    Object& texts = Column(about, "Texts", {.Spacing = 4}, {.Height = 150, .Grow = 1});
    Object& title = Row(texts, "Title");
    LocalizedTmp& name = Label(title, "Name", "", HeadingText, Grow);
    auto& level = FormattedLabel(title, "Level", "upgrade.level", BodyText.Sized(32).In(Darker(Coral)));
    LocalizedTmp& description = Label(texts, "Description", "", NoteText);
    // The description is passed as the text to replace, so the card shows either it or a notice,
    // and needs no extra room for both.
    auto& requirement = BuildRequirement(texts, &description.Owner());

    Object& offer = Row(card, "Offer");
    ImprovementStateDisplay& effects = BuildEffects(offer);
    // The slot is what gives way at the highest level, so that others may show and hide the button itself.
    Object& slot = Box(offer, "Action", {ActionWidth, ButtonHeight});
    const auto upgrade = PriceButton(slot, "Upgrade", "upgrade.upgrade", "Icons/Coin");
    auto& upgradeButton = upgrade.Root.Add<Game::UI::ImprovedUpgradeButton>({upgrade.Button, upgrade.Price});
    upgrade.Look.GreyWhileOff(upgradeButton);
    // The pill has the size of the slot it replaces, so the effects beside it, which grow to fill
    // the row, keep their width at the highest level.
    Object& done = Pill(offer, "Maximum", Sand, {ActionWidth, ButtonHeight});
    Icon(done, "Icon", "Icons/Star");
    Label(done, "Label", "upgrade.maximum");

    // While this is on, the button's caption offers a purchase instead of an upgrade, and the
    // level is hidden, since an item that is not bought has none to show.
    auto& isUnbought = card.Add<Switch>();
    card.Add<TextState>({isUnbought, upgrade.Caption, "upgrade.buy", "upgrade.upgrade"});
    ShowWhileOff(isUnbought, level.Owner());
    auto& isMaximum = card.Add<Switch>();
    ShowWhileOff(isMaximum, slot);
    ShowWhileOn(isMaximum, done);
    return {card.Add<RoomSelectedContentDisplay>({.Icon = picture,
                                                  .Name = name,
                                                  .Description = description,
                                                  .LevelDisplay = level,
                                                  .StateDisplay = effects,
                                                  .UnblockSwitch = isUnbought,
                                                  .MaxLevelSwitch = isMaximum,
                                                  .UpgradeButton = upgradeButton}),
            requirement, upgrade.Button};
}

RoomContentItem& BuildTile(Object& entry) {
    const TileParts tile = AsTile(entry);
    const ChipParts chip = Chip(entry, "Level");
    Pin(chip.Root, Placement::At(Anchor::BottomRight, {8, -8}, {0, 54}));
    // Colours the chip's ground alone: green while on, Ink while off. It is independent of
    // isUnbought, so a plus and a level can both stand on either colour.
    auto& isAffordable = entry.Add<Switch>();
    entry.Add<GraphicColorState>({isAffordable, chip.Ground, Green, Ink});
    // An item not yet bought has a plus in its chip and a picture at 0.6 alpha; a bought one has
    // its level there and a picture at full alpha.
    auto& isUnbought = entry.Add<Switch>();
    ShowWhileOn(isUnbought, Icon(chip.Root, "Plus", "Icons/Plus", 28).Owner());
    ShowWhileOff(isUnbought, chip.Value.Owner());
    entry.Add<AlphaState>({isUnbought, tile.Picture, 0.6F, 1});
    return entry.Add<RoomContentItem>({tile.Picture, chip.Value, isUnbought, isAffordable, tile.Toggle});
}

RoomContentItem& SpawnTile(Object& list) {
    // The number is the count of children before the new one is added: an empty list gives
    // "Item0", and one with six entries gives "Item6". Names stay unique as long as entries are
    // appended and the list holds nothing else.
    return list.Spawn("Item" + std::to_string(list.Children().size()), BuildTile);
}

} // namespace

float RoomWindowHeight(const Game::Data::Configs::RoomConfig& room) {
    // Written out by hand and not derived from the constants above, so a change to the height of
    // the card, the tiles or the metrics has to be carried over to it.
    constexpr float tallest = 1226;
    constexpr float tabs = 116 + Gap;
    // The administrator page has a fixed height that allows for two rows of tiles, so the number
    // of items makes no difference here.
    if (room.Administrator.IsAvailable) {
        return tallest;
    }
    // Without an administrator the tabs go, which leaves 1226 - 116 - Gap = 1110 - Gap. That holds
    // for six items or more; with five or fewer the second row goes too, leaving 978 - 2 * Gap.
    return tallest - tabs - (room.Items().size() > TilesInRow ? 0 : TileHeight + Gap);
}

RoomWindowParts BuildRoomWindow(const Screens& screens) {
    const FrameParts frame = Sheet(screens.Windows, "RoomWindow", {.Backdrop = Backdrop::Clear});
    auto& hasAdministrator = frame.Body.Add<Switch>();
    RoomMetricsDisplay& metrics = BuildMetrics(frame.Body);

    Object& upgrades = Column(frame.Body, "Upgrades", {.Spacing = SmallGap});
    const CardParts card = BuildCard(upgrades);
    const ScrollParts list = ScrollGrid(upgrades, "List", TilesInRow, TileHeight, {});
    list.View.Owner().Add<FitsTiles>(list.View);
    // Tiles are spawned into the scrolled content, while the toggle group sits on the column
    // around the list.
    auto& content = upgrades.Add<RoomContentDisplay>({SpawnTile, list.Content, upgrades.Add<Engine::ToggleGroup>()});

    // Equals the upgrades page with a full list: 356 for the card, SmallGap, and ListHeight. With
    // two rows of tiles, changing tabs therefore leaves the window's height as it is.
    Object& administrator = Column(frame.Body, "Administrator", Spaced, {.Height = CardHeight + SmallGap + ListHeight});
    // Both pages must exist by now. The row of tabs is added to the body after them, and so stands
    // below.
    const TabsParts tabs = Tabs(
        frame.Body, {{"Upgrades", "upgrade.tab", upgrades}, {"Administrator", "administrator.tab", administrator}});
    // Without an administrator there is no second page to offer, so the whole row is hidden.
    // RoomWindowHeight subtracts the same row and its gap.
    ShowWhileOn(hasAdministrator, tabs.Root);

    // The administrator column is still empty when Tabs takes it as a page; BuildAdministratorPage
    // fills it inside this initialiser.
    auto& window = frame.Root.Add<RoomWindow>(
        {.Frame = frame.Setup,
         .Head = frame.Header.Add<Game::UI::HeadWindow>({frame.Icon, frame.Title, "Icons/Rooms"}),
         .RoomMetricsDisplay = metrics,
         .SelectedContentDisplay = card.Display,
         .ContentDisplay = content,
         .AdministratorTab = BuildAdministratorPage(screens, administrator),
         .AvailableAdministratorSwitch = hasAdministrator,
         .RequiredDisplay = card.Requirement});
    screens.Steps.Add(Deferred::Windows, content);
    screens.Steps.Add(Deferred::Windows, window);
    return {window, frame.Panel, frame.Close, card.Upgrade, list.View, tabs.Root};
}

} // namespace Scenes
