#pragma once

#include "Game/Core/World/Visitors/VisitorState.h"
#include "Game/UI/Following.h"
#include "Zelt/Initialization/Initiation.h"
#include "Zelt/Localization/Localized.h"
#include "Zelt/Switches/State.h"
#include "Zelt/UI/Windows/Window.h"

#include <functional>

namespace Engine {
class Image;
}

namespace Game::UI::Windows::LinkedVisitors {

/// What a kind pays on top of the profit of the room that it is linked to, in per cent.
double LinkedBonusPercent(const Core::World::Visitors::VisitorState& kind);

class LinkedVisitorItem final : public Following<> {
public:
    struct Setup {
        Engine::Image& Icon;
        Zelt::Localization::Localized::Localized& ProfitDisplay;
        Engine::Button& SelectButton;
    };

    explicit LinkedVisitorItem(Setup setup) : _setup(setup) {}

    void Init(Core::World::Visitors::VisitorState& kind);
    /// Shows the item exactly if its kind is open and linked to no room, and says whether it is.
    bool CheckActive() const;

    Engine::Event<Core::World::Visitors::VisitorState&> Selected;

private:
    Engine::Subscription Follow() override;

    Setup _setup;
    Core::World::Visitors::VisitorState* _visitorState = nullptr;
};

/// Lets the player choose the kind of visitor to link to a room.
class LinkedVisitorsWindow final : public Zelt::UI::Windows::Window, public Zelt::Initialization::IThreadInitiation {
public:
    struct Setup {
        Window::Setup Frame;
        std::function<LinkedVisitorItem&(Engine::Object& parent, const Core::World::Visitors::Data::VisitorConfig&)>
            VisitorItemTemplate;
        Engine::Object& ParentItems;
        /// On while there is no kind to choose.
        Zelt::Switches::Common::ISwitch& EmptySwitch;
    };

    explicit LinkedVisitorsWindow(Setup setup) : Window(setup.Frame), _setup(std::move(setup)) {}

    void Init() override;

    using Window::Open;
    /// The room has no link.
    void Open(Core::World::Rooms::RoomState& room);

private:
    void Link(Core::World::Visitors::VisitorState& kind);

    Setup _setup;
    std::vector<const LinkedVisitorItem*> _visitorItems;
    Core::World::Rooms::RoomState* _roomState = nullptr;
};

} // namespace Game::UI::Windows::LinkedVisitors
