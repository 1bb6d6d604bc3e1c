/*
 * Builds the store-like list of rooms and the dialog in which a kind of visitor is linked to a
 * room. BuildRoomList collects the rooms for sale and the tap targets, builds the link dialog, and
 * then gives both windows their spawn functions, SpawnRoom and SpawnChoice, which make an entry
 * from a configuration. Within an entry, switches choose between alternative views, and the item
 * component receives the switches and the blank labels and pictures to work with. The room screens
 * must be built beforehand, as their selectables are read here.
 */
#include "Scenes/Screens/RoomListScreen.h"

#include "Game/UI/Windows/StoreWindow.h"
#include "Scenes/Screens/RoomScreens.h"
#include "Scenes/Screens/Screens.h"
#include "Scenes/Theme/Frames.h"
#include "Scenes/World/Field.h"

#include <fmt/core.h>

namespace Scenes {

using namespace Theme;
using namespace Game::UI::Windows::LinkedVisitors;
using namespace Game::UI::Windows::Store;
using Game::Core::World::Visitors::Data::VisitorConfig;
using Game::Data::Configs::RoomConfig;
using Zelt::Switches::Common::Switch;

namespace {

// The slot, the select card and the link button share this height, so a change here keeps them
// aligned.
constexpr float RowHeight = 236;
constexpr Sizing SlotSize{216, RowHeight};

// Used for a choice in the link dialog as well as for a linked room, so that a bonus looks the
// same in both places.
FormattedLocalizedTmp& BonusLabel(Object& parent) {
    return FormattedLabel(parent, "Bonus", "visitors.percent", BodyText.Sized(34).In(Darker(Green)).Centered());
}

// Passed to the window as a template for its entries; a kind with id 7 becomes "Kind7". The
// builder borrows `kind`, so it has to run while that configuration is alive. The name comes from
// the configuration, whereas picture and bonus are left for the item component.
LinkedVisitorItem& SpawnChoice(Object& grid, const VisitorConfig& kind) {
    return grid.Spawn(fmt::format("Kind{}", kind.Id), [&kind](Object& slot) -> LinkedVisitorItem& {
        const ButtonParts card = StackedButton(AsSlot(slot), "Card", White, Grow);
        auto& picture = Icon(card.Face, "Picture", {}, 164);
        Label(card.Face, "Name", kind.Name, BodyText.Sized(29).Centered());
        return slot.Add<LinkedVisitorItem>({picture, BonusLabel(card.Face), card.Button});
    });
}

LinkedVisitorsWindow& BuildLinkWindow(Object& layer) {
    const FrameParts frame =
        Dialog(layer, "LinkWindow", {.Title = "roomlist.link.title", .Icon = "Icons/Visitor", .Color = Plum});
    Label(frame.Body, "Note", "roomlist.link.note", NoteText.Centered());
    Object& grid = Grid(frame.Body, "Kinds", 4, 284);
    Object& none = CardRow(frame.Body, "None");
    Icon(none, "Icon", "Icons/Crowd", 140);
    Label(none, "Label", "roomlist.link.none", BodyText.Sized(35).Wrapped(), Grow);
    // One switch drives both views, so either the grid or the notice is shown. It sits on the
    // body, because on one of the views it would be hidden along with it.
    auto& isEmpty = frame.Body.Add<Switch>();
    ShowWhileOff(isEmpty, grid);
    ShowWhileOn(isEmpty, none);
    return frame.Root.Add<LinkedVisitorsWindow>({frame.Setup, SpawnChoice, grid, isEmpty});
}

// Adds its switch and its display to `place`, so it is meant to be called once for a row. The
// empty and the linked face lie in the same button, and isEmpty picks one of them.
LinkedVisitorDisplay& BuildSlot(Object& place, const RoomConfig& room) {
    const ButtonParts button = StackedButton(place, "Link", Sand, SlotSize);
    Object& empty = Column(button.Face, "Empty", Tight);
    Icon(empty, "Icon", "Icons/Plus", 76, Plum);
    Label(empty, "Label", "roomlist.link", CaptionText.Centered().Wrapped());
    Object& linked = Column(button.Face, "Linked", {});
    auto& picture = Icon(linked, "Picture", {}, 156);
    auto& bonus = BonusLabel(linked);
    // The cross is a plain icon without a button of its own; the display gets one button for both
    // faces. The placement gives the icon its size, 34 by 34.
    Pin(Icon(linked, "Unlink", "Icons/Close", 0, Slate), Placement::At(Anchor::TopRight, {0, -2}, {34, 34}));

    auto& isEmpty = place.Add<Switch>();
    ShowWhileOn(isEmpty, empty);
    ShowWhileOff(isEmpty, linked);
    if (room.ProfitType() != Game::Data::ImprovedBonusType::ServiceProfit) {
        // Nobody pays here for a service, so no link is offered; one that a saved game has can still be undone.
        ShowWhileOff(isEmpty, button.Root);
    }
    return place.Add<LinkedVisitorDisplay>({picture, bonus, isEmpty, button.Button});
}

ShopItem& BuildRoom(Object& slot, const RoomConfig& room) {
    // The select card grows to fill the row and the link button keeps its width of 216, so
    // choosing a room and linking a visitor are separate taps.
    Object& row = Row(AsSlot(slot, {.Height = RowHeight}), "Row", Spaced, Grow);
    const ButtonParts card = Button(row, "Select", White, {.Height = RowHeight, .Grow = 1});
    auto& picture = Picture(card.Face, "Picture", {}, 184);
    Object& texts =
        Column(card.Face, "Texts", {.Spacing = 6, .Padding = {.Left = SmallGap, .Bottom = SmallGap, .Top = 36}}, Grow);
    auto& name = Label(texts, "Name", "", HeadingText.Sized(44));
    Object& note = Label(texts, "Note", room.Description, NoteText.Sized(29).AtTop(), Grow).Owner();
    Object& closed = Row(texts, "Closed", {.Spacing = 14});
    Icon(closed, "Lock", "Icons/Lock");
    Label(closed, "Label", "roomlist.closed", BodyText.Sized(34).In(Darker(Coral)), Grow);

    LinkedVisitorDisplay& link = BuildSlot(row, room);
    // With the switch on, the lock line takes the place of the description. ShopItem receives the
    // switch; here it is just wired up.
    auto& isPreview = slot.Add<Switch>();
    ShowWhileOn(isPreview, closed);
    ShowWhileOff(isPreview, note);
    return slot.Add<ShopItem>({row, link, picture, name, isPreview, card.Button});
}

ShopItem& SpawnRoom(Object& list, const RoomConfig& room) {
    // The builder that Spawn takes gets the slot alone, so the lambda carries the room along by
    // reference.
    return list.Spawn(fmt::format("Room{}", room.Id),
                      [&room](Object& slot) -> ShopItem& { return BuildRoom(slot, room); });
}

} // namespace

void BuildRoomList(const Screens& screens, const RoomScreens& rooms) {
    std::vector<Game::Selectable::RoomSelectable*> targets;
    // The map is walked in ascending order of id and also holds the halls that are not for sale.
    // The two lists can differ in length, so they must not be matched by position.
    for (const auto& [id, target] : rooms.Selectables) {
        targets.push_back(target);
    }
    // Every room but the halls that open with another, which the player never buys; corridor or not.
    std::vector<const Game::GameWorld::Rooms::Common::Room*> forSale;
    for (const World::BuiltRoom& room : screens.Field.Mall.Rooms) {
        // A plan with OpensWith 0 is kept; one with OpensWith 4, say, is left out.
        if (room.Plan.OpensWith == 0) {
            forSale.push_back(&room.Room);
        }
    }

    const FrameParts frame = Sheet(screens.Windows, "RoomListWindow",
                                   {.Title = "hud.rooms", .Icon = "Icons/Rooms", .Height = TallestWindow});
    // Has to exist before the room list, which is given a reference to it.
    LinkedVisitorsWindow& links = BuildLinkWindow(screens.Windows);
    auto& window = frame.Root.Add<StoreWindow>({.Frame = frame.Setup,
                                                .LinkedVisitorsWindow = links,
                                                .Rooms = std::move(forSale),
                                                .ShopItemTemplate = SpawnRoom,
                                                .ParentItems = ScrollList(frame.Body, "List").Content,
                                                .RoomSelectables = targets});
    screens.Steps.Add(Deferred::Windows, links);
    screens.Steps.Add(Deferred::Windows, window);
    OpenOnTap(screens.Hud.Rooms.Button, window);
}

} // namespace Scenes
