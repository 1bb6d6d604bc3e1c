/*
 * Builds the two chest windows: one tells what a chest holds and offers to open it, the other
 * shows what came out. The first has a fixed set of rows, whose labels go to the window to be
 * filled. The second is laid out with empty parents, and gets functions that make one card or one
 * currency pill per call, so these run when the window calls them and not while the screen is
 * built. Both windows are registered for the deferred Windows step.
 */
#include "Game/Purchasing/UI/ChestWindows.h"
#include "Scenes/Screens/OfferCards.h"
#include "Scenes/Screens/Screens.h"
#include "Scenes/Screens/StoreScreens.h"
#include "Scenes/Theme/Celebration.h"
#include "Scenes/Theme/CenteredRows.h"
#include "Scenes/Theme/Frames.h"
#include "Zelt/UI/Windows/WindowAnimations.h"

namespace Scenes {

using namespace Theme;
using namespace Game::Purchasing::UI::Windows::ChestInfo;
using namespace Game::Purchasing::UI::Windows::ChestReward;

namespace {

/// The keys are `key` for the name and `key`.note for what it is good for.
FormattedLocalizedTmp& ContentsRow(Object& card, std::string name, Engine::Sprite icon, const std::string& key,
                                   std::string amountKey) {
    Object& row = Row(card, std::move(name));
    Picture(row, "Icon", std::move(icon), 108);
    Object& texts = Column(row, "Texts", {.Along = Align::Center}, Grow);
    Label(texts, "Name", key);
    Label(texts, "Note", key + ".note", NoteText.Sized(28));
    // The caller passes this label on to the window. The text around the number comes from
    // amountKey, which is "chest.minutes" for reputation and "format.value" for the other two.
    return FormattedLabel(row, "Value", std::move(amountKey), HeadingText.AtRight(), {.Width = 190});
}

// Handed to the reward window as a template: every call adds a new card to `rows` and returns the
// item that fills it.
ChestRewardItem& BlueprintCard(Object& rows) {
    Object& card = Column(rows, NextName(rows, "Kind"), {.Spacing = 6, .Padding = Insets::All(SmallGap)});
    Paint(card, Cream);
    Object& picture = Box(card, "Picture", Grow);
    Paint(picture, Mix(Blue, White, 0.72F), Radius - SmallGap);
    // The negative inset lets the icon reach 12 units past the ground on either side.
    auto& icon = picture.Add<Engine::Image>({.Sprite = "", .Margins = Insets::Sides(-12, 6)});
    LocalizedTmp& name = Label(card, "Name", "", BodyText.Sized(28).Centered());
    Object& chip = Row(card, "Blueprints", Tight, {.Height = 58});
    Paint(chip, Ink, Radius - SmallGap);
    Icon(chip, "Icon", "Icons/Blueprint", 42);
    auto& count = FormattedLabel(chip, "Value", "reward.amount", LightText.Sized(34));
    // The new card is already among the children, so the first gets 0.27 and the fifth 0.2 + 0.07
    // * 5 = 0.55, and the cards pop in one after another.
    PopIn(card, 0.2F + 0.07F * static_cast<float>(rows.Children().size()));
    return card.Add<ChestRewardItem>({icon, name, count, chip});
}

// Builds nothing itself, but returns the function that does. That function keeps the bare pointers
// and is called later, so pass string literals or other text that lasts as long.
auto CurrencyLine(const char* name, const char* icon) {
    return [name, icon](Object& row) -> RewardCompensationItem& {
        Object& pill = Pill(row, name, Cream, {.Height = 104});
        Icon(pill, "Icon", icon, 68);
        auto& count = FormattedLabel(pill, "Value", "reward.amount", HeadingText);
        // The pill counts itself here too: 0.4 for the first, 0.6 for the third.
        PopIn(pill, 0.3F + 0.1F * static_cast<float>(row.Children().size()));
        return pill.Add<RewardCompensationItem>({count});
    };
}

// The chest is added after the rays and the confetti, to stand in front of them. At 380 it is
// taller than the stage of 350, and so reaches 15 units over it above and below.
void OpenChest(Object& panel) {
    Object& stage = Box(panel, "Stage", {.Height = 350});
    Sunburst(stage, 1150);
    Confetti(stage);
    Object& chest = Icon(stage, "Chest", "Icons/ChestOpen").Owner();
    PopIn(Pin(chest, Placement::At(Anchor::Center, {0, 0}, {380, 380})), 0.05F);
}

} // namespace

ChestInfoWindow& BuildChestInfo(const Screens& screens, Zelt::UI::Windows::Window& notEnoughGems) {
    const FrameParts frame =
        Dialog(screens.Windows, "ChestInfoWindow", {.Title = "", .Icon = "Icons/Info", .Color = Plum});
    Engine::Image& icon = Showcase(frame.Body, "", ChestPlate, 330);
    Object& card = Card(frame.Body, "Contents");
    auto& blueprints = ContentsRow(card, "Blueprints", "Icons/Blueprint", "chest.blueprints", "format.value");
    auto& emblems = ContentsRow(card, "Emblems", "Icons/Emblem", "chest.emblems", "format.value");
    auto& reputation = ContentsRow(card, "Reputation", "Icons/Heart", "chest.reputation", "chest.minutes");
    auto& buy = ChestButton(frame.Body, "store.open", 140);
    // The setup goes by position and takes the rows in another order than the card shows them:
    // reputation, emblems, blueprints. All three have the same type, so a mix-up would compile and
    // put the numbers in the wrong rows.
    auto& window =
        frame.Root.Add<ChestInfoWindow>({frame.Setup, frame.Title, icon, reputation, emblems, blueprints, buy});
    // Comes after the window, to which it needs a reference, and ties it to the one that tells of
    // missing gems.
    frame.Root.Add<Zelt::UI::Windows::WindowHidingTracking>({window, notEnoughGems});
    screens.Steps.Add(Deferred::Windows, window);
    return window;
}

void BuildChestReward(const Screens& screens) {
    Object& root = WindowRoot(screens.Windows, "ChestRewardWindow");
    Paint(Dimmer(root), Mix(Ink, Plum, 0.22F), 0);
    Object& panel = Pin(Column(root, "Panel", {.Spacing = 34}), Placement::At(Anchor::Center, {0, -60}, {1000, 0}));
    OpenChest(panel);
    Label(panel, "Title", "reward.title", TitleText.Sized(68).Centered());
    // Five cards to a row, each 184 by 306. They take 5 * 184 = 920 of the panel's 1000, which
    // leaves 80 for the gaps between them.
    Object& kinds = CenteredRows(panel, "Kinds", {5, {184, 306}});
    Object& currencies = Row(panel, "Currencies", Centered);
    // The footer has a height of its own, so the panel keeps its layout while the window has the
    // button hidden.
    Object& footer = Row(panel, "Footer", Centered, {.Height = ButtonHeight + Gap});
    const ButtonParts onward = TextButton(footer, "Continue", "reward.continue", Green, {520, ButtonHeight});
    PopIn(onward.Root);

    root.Add<Zelt::UI::Windows::Animations::EmergenceWindowAnimation>(
        {root.Add<Engine::CanvasGroup>(), BlockPanel(root)});
    // This window is not built by Dialog and has no closing button from there, so Continue is the
    // one in the list. The blueprint cards are meant for `kinds` and the pills for `currencies`;
    // both parents are still empty here.
    screens.Steps.Add(Deferred::Windows,
                      root.Add<ChestRewardWindow>({.Frame = {.CloseButtons = {&onward.Button}},
                                                   .ChestRewardItemTemplate = BlueprintCard,
                                                   .ReputationItemTemplate = CurrencyLine("Reputation", "Icons/Heart"),
                                                   .TrustEmblemsItemsTemplate = CurrencyLine("Emblems", "Icons/Emblem"),
                                                   .CompensationItemTemplate = CurrencyLine("Gems", "Icons/Gem"),
                                                   .ParentItems = kinds,
                                                   .ParentCurrencies = currencies,
                                                   .ContinuePanel = onward.Root}));
}

} // namespace Scenes
