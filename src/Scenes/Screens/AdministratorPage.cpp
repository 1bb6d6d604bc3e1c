/*
 * Builds the administrator's page of the room window out of two cards, the profile with its
 * training offer and the timed bonus. The labels, the bar and the button made here are handed to
 * AdministratorDisplay, which fills them, and the tab then holds that display.
 */
#include "Game/UI/Windows/Room/AdministratorTab.h"
#include "Scenes/Screens/BonusScreens.h"
#include "Scenes/Screens/OfferCards.h"
#include "Scenes/Screens/RoomScreens.h"
#include "Scenes/Screens/Screens.h"

namespace Scenes {

using namespace Theme;
using namespace Game::UI::Windows::Room;

namespace {

// One purchase is 100 experience for 10 gems. Both numbers reach the display through its setup, so
// the caption and the charge have one source.
constexpr int ExperienceForSale = 100;
constexpr int ExperiencePrice = 10;
constexpr float OfferWidth = 290;

AdministratorDisplay& BuildProfile(Object& page) {
    Object& card = Card(page, "Profile", Grow);
    Object& about = Row(card, "About", {.Spacing = 24}, Grow);
    Engine::Image& portrait = Picture(about, "Portrait", {}, 190);
    Object& texts = Column(about, "Texts", Tight, Grow);
    Object& title = Row(texts, "Title");
    LocalizedTmp& name = Label(title, "Name", "", HeadingText, Grow);
    auto& level = FormattedLabel(title, "Level", "administrator.level", BodyText.Sized(32).In(Darker(Coral)));
    auto& bonus = FormattedLabel(texts, "Bonus", "administrator.bonus", BodyText.Sized(36).In(Darker(Green)));
    // Fixed text, so unlike the labels above it is not handed to the display.
    Label(texts, "Note", "administrator.note", NoteText.Sized(30));

    Object& training = Row(card, "Training", Spaced, {.Height = ButtonHeight});
    Icon(training, "Icon", "Icons/Experience", 72);
    auto& bar = ProgressBar(training, "Experience", Gold, {.Height = 60, .Grow = 1});
    const auto buy = PriceButton(training, "Buy", "", "Icons/Gem", Green, {.Width = OfferWidth});
    auto& purchase = SellForGems(buy, "buy_administrator_experience");
    return card.Add<AdministratorDisplay>(
        {.Icon = portrait,
         .Name = name,
         .LevelDisplay = level,
         .ExperienceDisplay = NumberLabel(bar.Owner(), "Value", BodyText.Sized(34).Centered()),
         .ExperienceBar = bar,
         .BonusDisplay = bonus,
         .PurchaseExperienceDisplay = FormattedCaption(buy, "Amount", "administrator.experience"),
         .BuyExperienceButton = purchase,
         .PurchaseExperienceCount = ExperienceForSale,
         .PriceExperience = ExperiencePrice});
}

} // namespace

AdministratorTab& BuildAdministratorPage(const Screens& screens, Object& page) {
    AdministratorDisplay& profile = BuildProfile(page);
    // The bonus card registers its own display in the call below, so the profile comes before it
    // in this step, as it does on the page.
    screens.Steps.Add(Deferred::Windows, profile);
    BuildAdministratorsBonus(screens, page);
    return page.Add<AdministratorTab>({profile});
}

} // namespace Scenes
