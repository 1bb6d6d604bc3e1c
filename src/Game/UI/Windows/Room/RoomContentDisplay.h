#pragma once

#include "Zelt/Common/Currency/Currency.h"
#include "Zelt/Initialization/Initiation.h"
#include "Zelt/Switches/State.h"

#include <functional>
#include <vector>

namespace Engine {
class Image;
class Text;
class Toggle;
class ToggleGroup;
} // namespace Engine
namespace Game::Core::World::Rooms {
class RoomState;
}
namespace Game::Improved {
class ImprovedState;
}

namespace Game::UI::Windows::Room {

/// One entry of the room window's list.
class RoomContentItem final : public Engine::Component {
public:
    struct Setup {
        Engine::Image& Icon;
        Engine::Text& LevelDisplay;
        /// On until the item is bought.
        Zelt::Switches::Common::Switch& UnblockSwitch;
        /// On while money covers the next level, whatever else that waits for.
        Zelt::Switches::Common::Switch& AvailableSwitch;
        Engine::Toggle& Toggle;
    };
    explicit RoomContentItem(Setup setup) : _setup(setup) {}

    void Init(const Zelt::Common::Currency::ICurrency<double>& money, Engine::ToggleGroup& toggleGroup);
    void Set(Improved::ImprovedState& improvedState);
    /// Shows the entry, which follows its item from now on.
    void Enable();
    /// Hides the entry, which forgets its item.
    void Disable();

    Engine::Toggle& Toggle() const { return _setup.Toggle; }
    /// Null while the entry is not in use.
    Improved::ImprovedState* ImprovedState() const { return _improvedState; }

    /// Its toggle has been turned on.
    Engine::Event<Improved::ImprovedState&> Selected;

private:
    void RenderLevel();
    void CheckAvailable();

    Setup _setup;
    const Zelt::Common::Currency::ICurrency<double>* _money = nullptr;
    Improved::ImprovedState* _improvedState = nullptr;
    Engine::Subscription _following;
};

/// The list of a room's items: its improvement, its service places, its contents. Entries are kept and used again.
class RoomContentDisplay final : public Engine::Component, public Zelt::Initialization::IThreadInitiation {
public:
    struct Setup {
        /// Builds an entry below the parent.
        std::function<RoomContentItem&(Engine::Object& parent)> ContentItem;
        Engine::Object& ParentItems;
        Engine::ToggleGroup& ToggleGroup;
    };
    explicit RoomContentDisplay(Setup setup) : _setup(std::move(setup)) {}

    void Init() override;
    /// Lists the room's items and selects the first.
    void Set(Core::World::Rooms::RoomState& room);
    /// Announces the item also if it was selected already. One that is not listed changes nothing.
    void Select(const Improved::ImprovedState& improvedState);
    void Disable();

    Engine::Event<Improved::ImprovedState&> Selected;

private:
    void GrowTo(std::size_t count);

    Setup _setup;
    std::vector<RoomContentItem*> _items;
};

} // namespace Game::UI::Windows::Room
