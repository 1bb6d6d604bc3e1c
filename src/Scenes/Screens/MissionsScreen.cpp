/*
 * Builds the missions window: a chest with a progress bar on top, then one card for each mission
 * group in the catalogue. BuildGroup makes a card with two rows, the current mission and a
 * finished notice, and BuildMission fills the first. While the cards are built, a shared list
 * collects each card with its two buttons, and BuildMissions returns that list with the window so
 * that callers can reach them.
 */
#include "Scenes/Screens/MissionsScreen.h"

#include "Game/Data/Catalogue.h"
#include "Game/Data/Configs.h"
#include "Game/UI/Windows/MissionsWindow.h"
#include "Scenes/Screens/Screens.h"
#include "Scenes/Theme/Frames.h"

#include <fmt/core.h>

namespace Scenes {

using namespace Theme;
using namespace Game::UI::Windows::Missions;
using Game::Data::RewardType;
using Zelt::Switches::Common::Switch;

namespace {

constexpr float CardHeight = 250;
constexpr float PictureSize = 170;
// Also the width of the column around the finished mark, just as PictureSize is the width around
// both reward icons. The two rows of a card thus keep the same columns.
constexpr Sizing ButtonSize{.Width = 240};

Engine::Sprite IconOf(RewardType reward) {
    switch (reward) {
    case RewardType::Gems:
        return "Icons/Gem";
    case RewardType::TrustEmblems:
        return "Icons/Emblem";
    case RewardType::Reputation:
        return "Icons/Heart";
    // Money and any reward type without a case of its own get the coin.
    default:
        return "Icons/Coin";
    }
}

// The button's colour and its marker follow a single switch, so the chest is either grey without a
// marker or in colour with one.
FreeMissionsChestDisplay& BuildChest(Object& body) {
    Object& card = CardRow(body, "Chest", {}, Ink);
    Icon(card, "Picture", "Icons/ChestFree", PictureSize);
    Object& texts = Column(card, "Texts", {.Spacing = 16, .Along = Align::Center}, Grow);
    Label(texts, "Name", "missions.chest", LightText.Sized(34).Wrapped());
    auto& bar = ProgressBar(texts, "Progress", Gold, {.Height = 48}, true);
    // Added to the bar's own object, so the count lies on the bar and not beside it.
    auto& count = NumberLabel(bar.Owner(), "Count", BodyText.Sized(32).Centered());

    const ButtonParts open = TextButton(card, "Open", "missions.chest.open", Green, ButtonSize);
    auto& isAvailable = card.Add<Switch>();
    open.Look.GreyWhileOff(isAvailable);
    ShowWhileOn(isAvailable, Marker(open.Face));
    return card.Add<FreeMissionsChestDisplay>({bar, count, isAvailable, open.Button});
}

FormattedLocalizedTmp& BuildReward(Object& row, RewardType reward) {
    Object& plate = Column(row, "Reward", {.Spacing = 4, .Padding = Insets::Sides(SmallGap), .Along = Align::Center},
                           {.Width = PictureSize});
    Paint(plate, Sand);
    Icon(plate, "Icon", IconOf(reward), 104);
    auto& count = FormattedLabel(plate, "Count", "missions.reward", BodyText.Sized(40).Centered());
    // Gives the format a number from the start, so the label has a complete text before a mission
    // is assigned.
    count.SetValue(0);
    return count;
}

MissionItem& BuildMission(Object& card, RewardType reward, std::vector<MissionGroupParts>& parts) {
    Object& row = Row(card, "Mission", Spaced, Grow);
    auto& count = BuildReward(row, reward);
    Object& texts = Column(row, "Texts", Tight, Grow);
    auto& description = PlainLabel(texts, "Description", BodyText.Sized(36).Wrapped(), Grow);
    const ChipParts progress = Chip(Row(texts, "Status"), "Progress");
    const ButtonParts solve = TextButton(row, "Solve", "missions.solve", Blue, ButtonSize);
    const ButtonParts collect = TextButton(row, "Collect", "missions.collect", Green, ButtonSize);
    // Each entry holds references to scene objects, not to other entries, so it stays valid when
    // the list grows. BuildGroup relies on exactly one entry being added per card.
    parts.push_back({card, solve.Button, collect.Button});

    auto& isComplete = row.Add<Switch>();
    // The switch shows the collect button and the tick once the mission is complete. The solve
    // button is not bound to it here and goes to MissionItem instead.
    ShowWhileOn(isComplete, collect.Root);
    // The chip's parent is the status row, so the tick appears next to the progress.
    ShowWhileOn(isComplete, Icon(*progress.Root.Parent(), "Done", "Icons/Done").Owner());
    return row.Add<MissionItem>({.Description = description,
                                 .ProgressDisplay = progress.Value,
                                 .RewardDisplay = count,
                                 .CompleteSwitch = isComplete,
                                 .SolveButton = solve.Button,
                                 .CollectButton = collect.Button});
}

MissionGroupDisplay& BuildGroup(Object& body, RewardType reward, std::vector<MissionGroupParts>& parts) {
    // The number comes from the entries collected so far, so the name must be made before
    // BuildMission adds one. With an empty list the card is "Group1", and after that entry the
    // next is "Group2".
    Object& card = CardRow(body, fmt::format("Group{}", parts.size() + 1), {.Height = CardHeight});
    MissionItem& mission = BuildMission(card, reward, parts);

    Object& finished = Row(card, "Finished", Spaced, Grow);
    // The faded icon sits in a column as wide as the reward plate of the mission row, so it
    // appears in the same place when the rows change.
    Icon(Row(finished, "Reward", Centered, {.Width = PictureSize}), "Icon", IconOf(reward), 104,
         White.WithAlpha(0.45F));
    Label(finished, "Label", "missions.finished", NoteText.Sized(36), Grow);
    Icon(Row(finished, "Mark", Centered, ButtonSize), "Done", "Icons/Done", 104);
    auto& isFinished = card.Add<Switch>();
    ShowWhileOn(isFinished, finished);
    return card.Add<MissionGroupDisplay>({isFinished, mission});
}

} // namespace

MissionsParts BuildMissions(const Screens& screens) {
    const FrameParts frame =
        Sheet(screens.Windows, "MissionsWindow", {.Title = "hud.missions", .Icon = "Icons/Missions", .Color = Blue});
    FreeMissionsChestDisplay& chest = BuildChest(frame.Body);
    std::vector<MissionGroupParts> parts;
    std::vector<MissionGroupDisplay*> groups;
    for (const auto& missions : Game::Data::Catalogue::MissionGroups()) {
        // The first mission decides the icon for the whole group, so a group must hold at least
        // one mission and should give one type of reward throughout.
        groups.push_back(&BuildGroup(frame.Body, missions.front()->RewardType, parts));
    }

    auto& window = frame.Root.Add<MissionsWindow>({frame.Setup, chest, groups});
    const HudButton& button = screens.Hud.Missions;
    OpenOnTap(button.Button, window);
    screens.Steps.Add(Deferred::Windows, window);
    // The checker lives on the head-up button, outside the window, and controls that button's
    // marker.
    screens.Steps.Add(Deferred::Checkers, button.Root.Add<MissionCompletedChecker>({button.Marker}));
    return {window, frame.Panel, frame.Close, parts};
}

} // namespace Scenes
