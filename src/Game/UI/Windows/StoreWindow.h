#pragma once

#include "Game/UI/Windows/LinkedVisitorsWindow.h"
#include "Zelt/Common/Preview/PreviewQueues.h"
#include "Zelt/UI/LayoutGroup.h"

namespace Game::GameWorld::Rooms::Common {
class Room;
}
namespace Game::Selectable {
class RoomSelectable;
}

// The list of the mall's rooms. What is sold for gems and real money is in Game/Purchasing.
namespace Game::UI::Windows::Store {

/// A room's slot for a kind of visitor. A tap empties it, or asks for a kind if it is empty.
class LinkedVisitorDisplay final : public Following<> {
public:
    struct Setup {
        Engine::Image& Icon;
        Zelt::Localization::Localized::Localized& ProfitDisplay;
        Zelt::Switches::Common::ISwitch& EmptySwitch;
        Engine::Button& SelectButton;
    };

    explicit LinkedVisitorDisplay(Setup setup) : _setup(setup) {}

    void Init(Core::World::Rooms::RoomState& room, const Core::World::Visitors::VisitorStateCollection& visitors);
    void Select();

    Engine::Event<Core::World::Visitors::LinkedId&> VisitorSelected;

private:
    Engine::Subscription Follow() override;
    /// Null while the slot is empty.
    Core::World::Visitors::VisitorState* LinkedKind() const;

    Setup _setup;
    const Core::World::Visitors::VisitorStateCollection* _visitors = nullptr;
    Core::World::Visitors::LinkedId* _linkedVisitorId = nullptr;
};

/// A room in the list. A closed one stays hidden until it is previewed or opens.
class ShopItem final : public Zelt::UI::LayoutGroup::LayoutItem, public Zelt::Common::Preview::IPreviewOpenable {
public:
    struct Setup {
        Engine::Object& Main;
        Store::LinkedVisitorDisplay& LinkedVisitorDisplay;
        Engine::Image& Icon;
        Zelt::Localization::Localized::Localized& NameDisplay;
        /// On while the room is shown but still closed.
        Zelt::Switches::Common::ISwitch& PreviewSwitch;
        Engine::Button& SelectButton;
    };

    explicit ShopItem(Setup setup) : LayoutItem({setup.Main}), _setup(setup) {}

    void Init(Core::World::Rooms::RoomState& room);
    const Zelt::Common::IOpenable<>& Openable() const override { return *_roomState; }
    void Preview() override;

    Engine::Event<Core::World::Rooms::RoomState&> Selected;
    Engine::Event<Core::World::Rooms::RoomState&> VisitorSelected;

private:
    Setup _setup;
    Core::World::Rooms::RoomState* _roomState = nullptr;
};

/// Lists the open rooms and the next closed one. A tap on one takes the player there.
class StoreWindow final : public Zelt::UI::Windows::Window, public Zelt::Initialization::IThreadInitiation {
public:
    struct Setup {
        Window::Setup Frame;
        LinkedVisitors::LinkedVisitorsWindow& LinkedVisitorsWindow;
        /// Every room that the player can open or has, in the order in which they are meant to open.
        std::vector<const GameWorld::Rooms::Common::Room*> Rooms;
        std::function<ShopItem&(Engine::Object& parent, const Data::Configs::RoomConfig&)> ShopItemTemplate;
        Engine::Object& ParentItems;
        std::vector<Selectable::RoomSelectable*> RoomSelectables;
    };

    explicit StoreWindow(Setup setup) : Window(setup.Frame), _setup(std::move(setup)) {}

    void Init() override;

private:
    void GoTo(const Core::World::Rooms::RoomState& room);

    Setup _setup;
    Zelt::Common::Preview::PreviewOpenableQueue _previewItems;
};

} // namespace Game::UI::Windows::Store
