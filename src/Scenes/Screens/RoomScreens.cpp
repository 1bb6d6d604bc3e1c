/*
 * Makes the windows that a tap on a room leads to, and connects the rooms of the world to them.
 * BuildRoomScreens builds both windows first, then walks the rooms, adding looks, a ground target
 * and a selectable that refers to both windows. The resulting map by room id lets other screens
 * reach those selectables. BuildRequirement is shared: the opening window uses it here, and the
 * room window's card uses it with a text to replace.
 */
#include "Scenes/Screens/RoomScreens.h"

#include "Game/Data/Catalogue.h"
#include "Game/Modified/Appearance.h"
#include "Game/Selectable/RoomSelectable.h"
#include "Game/UI/Windows/Room/RoomWindow.h"
#include "Game/UI/Windows/RoomOpeningWindow.h"
#include "Game/UI/Windows/RoomRequiredDisplay.h"
#include "Scenes/Screens/Screens.h"
#include "Scenes/Theme/Frames.h"
#include "Scenes/World/Field.h"
#include "Scenes/World/Looks.h"
#include "Zelt/Common/Selectable/SelectableBehaviour.h"

#include <algorithm>

namespace Scenes {

using namespace Theme;
using namespace Game::UI::Windows;
using Zelt::Switches::Common::Switch;

namespace {

// Root is what a switch shows or hides; Text is what the requirement display writes to.
struct NoticeParts {
    Object& Root;
    FormattedLocalizedTmp& Text;
};

NoticeParts Notice(Object& parent, std::string name, Engine::Sprite icon, std::string key) {
    Object& row = Row(parent, std::move(name), {.Spacing = 14});
    Icon(row, "Icon", std::move(icon));
    return {row, FormattedLabel(row, "Text", std::move(key), NoteText.In(Darker(Coral)), Grow)};
}

} // namespace

// Two switches give three outcomes. With isMet on, both notices are hidden and `otherwise` is
// shown. With it off, lacksLevel picks the level notice when on and the energy notice when off, so
// a player who has the level but lacks energy reads about energy alone.
RoomRequiredDisplay& BuildRequirement(Object& parent, Object* otherwise) {
    Object& notices = Column(parent, "Requirement");
    const NoticeParts level = Notice(notices, "Level", "Icons/Lock", "requirement.level");
    const NoticeParts energy = Notice(notices, "Energy", "Icons/Energy", "requirement.energy");
    // The switches sit on the parent rather than in the column that they hide.
    auto& isMet = parent.Add<Switch>();
    ShowWhileOff(isMet, notices);
    // Null is allowed: nothing then takes the place of the notices once the requirement is met.
    if (otherwise != nullptr) {
        ShowWhileOn(isMet, *otherwise);
    }
    auto& lacksLevel = parent.Add<Switch>();
    ShowWhileOn(lacksLevel, level.Root);
    ShowWhileOff(lacksLevel, energy.Root);
    return parent.Add<RoomRequiredDisplay>({level.Text, energy.Text, isMet, lacksLevel});
}

RoomOpeningParts BuildRoomOpeningWindow(const Screens& screens) {
    const FrameParts frame = Sheet(screens.Windows, "RoomOpeningWindow", {.Color = Teal, .Backdrop = Backdrop::Clear});
    Object& card = CardRow(frame.Body, "Card");
    Engine::Image& picture = Picture(card, "Picture", {}, 330);
    Object& texts =
        Column(card, "Texts", {.Spacing = 28, .Padding = Insets::Sides(SmallGap), .Along = Align::Center}, Grow);
    LocalizedTmp& description = Label(texts, "Description", "", BodyText.Sized(42).Wrapped());
    // Null here keeps the description in view together with the notice, unlike the room window's
    // card, where the notice replaces it.
    RoomRequiredDisplay& requirement = BuildRequirement(texts, nullptr);

    const auto buy = PriceButton(frame.Body, "Buy", "opening.buy", "Icons/Coin", Green, {.Height = 148});
    auto& buyButton = buy.Root.Add<RoomBuyButton>({buy.Button, buy.Price});
    // The look follows the component just added to the same root: grey while it is off.
    buy.Look.GreyWhileOff(buyButton);
    // As high as the buy button, 148, so the window keeps its height when isForSale swaps one for
    // the other.
    Object& notForSale = Pill(frame.Body, "NotForSale", Sand, {.Height = 148});
    Label(notForSale, "Label", "opening.free", NoteText.Sized(36).Centered(), Grow);
    auto& isForSale = frame.Body.Add<Switch>();
    ShowWhileOn(isForSale, buy.Root);
    ShowWhileOff(isForSale, notForSale);

    auto& window = frame.Root.Add<RoomOpening::RoomOpeningWindow>(
        {.Frame = frame.Setup,
         .Head = frame.Header.Add<Game::UI::HeadWindow>({frame.Icon, frame.Title, "Icons/Rooms"}),
         .Icon = picture,
         .DescriptionDisplay = description,
         .RoomRequiredDisplay = requirement,
         .IsCanOpenSwitch = isForSale,
         .BuyButton = buyButton});
    screens.Steps.Add(Deferred::Windows, window);
    return {window, frame.Close, buy.Button};
}

RoomScreens BuildRoomScreens(const Screens& screens) {
    // The selectables made in the loop refer to both windows, so these come first. Braces are
    // evaluated from left to right: room window, opening window, then an empty map.
    RoomScreens built{BuildRoomWindow(screens), BuildRoomOpeningWindow(screens), {}};
    for (const World::BuiltRoom& room : screens.Field.Mall.Rooms) {
        const auto& configs = Game::Data::Catalogue::Rooms();
        // A search that ends at end() must not be dereferenced, so such a room gets a window
        // height of 0.
        const auto config = std::ranges::find(configs, room.Plan.Id, &Game::Data::Configs::RoomConfig::Id);
        // A room that has no configuration is reported when the world is bound.
        World::RoomLooks looks = World::AddLooks(room, config != configs.end() ? RoomWindowHeight(*config) : 0);
        // The three lists of places are moved out of `looks`, but Group is not, so the observer
        // below can still use it.
        auto& selectable = room.Root.Add<Game::Selectable::RoomSelectable>(
            {.SelectableCollection = {&World::AddGroundTarget(room.Root, room.Plan.Ground)},
             .Room = room.Room,
             .RoomOpeningWindow = built.Opening.Window,
             .RoomWindow = built.Room.Window,
             .CameraMovement = screens.Field.Camera,
             .Places = std::move(looks.Places),
             .ServicePlaces = std::move(looks.ServicePlaces),
             .ContentPlaces = std::move(looks.ContentPlaces)});
        screens.Steps.Add(Deferred::Windows,
                          room.Root.Add<Game::Modified::ModifiedEntityGroupDirtyOvserver>({selectable, *looks.Group}));
        // emplace keeps the earlier entry when an id comes twice, so plan ids must be unique for
        // every selectable to be found.
        built.Selectables.emplace(room.Plan.Id, &selectable);
    }
    ClearSidesFor(screens.Hud, built.Room.Window);
    ClearSidesFor(screens.Hud, built.Opening.Window);
    return built;
}

} // namespace Scenes
