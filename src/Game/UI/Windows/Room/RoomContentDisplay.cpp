/*
 * Keeps a pool of list entries and binds them to the items of whichever room is shown. Set hides
 * every entry, grows the pool if the room needs more, binds one entry per item and selects the
 * room's improvement. A toggle that turns on raises its entry's Selected, which the list passes on
 * as its own. An entry holds its item only between Set and Disable.
 */
#include "Game/UI/Windows/Room/RoomContentDisplay.h"

#include "Engine/Interface/Controls.h"
#include "Engine/Interface/Text.h"
#include "Engine/Scene/Object.h"
#include "Game/Core/World/BuildingState.h"
#include "Game/Core/World/GameCurrency.h"

#include <algorithm>

namespace Game::UI::Windows::Room {

void RoomContentItem::Init(const Zelt::Common::Currency::ICurrency<double>& money, Engine::ToggleGroup& toggleGroup) {
    _money = &money;
    _setup.Toggle.SetGroup(toggleGroup);
    // Registered once per entry, yet it reads the item when the toggle fires, so a reused entry
    // reports its present item.
    ListenForLife(_setup.Toggle.ValueChanged, [this](bool isOn) {
        if (isOn) {
            Selected.Raise(*_improvedState);
        }
    });
}

void RoomContentItem::Set(Improved::ImprovedState& improvedState) {
    _improvedState = &improvedState;
    _setup.Icon.SetSprite(improvedState.Config.Icon);
}

void RoomContentItem::Enable() {
    RenderLevel();
    _following = _improvedState->Upgrade.Level.ValueChanged.Subscribe([this] { RenderLevel(); });
    // A change of money can alter only what is affordable, so the level is not drawn again.
    _following += _money->ValueChanged.Subscribe([this] { CheckAvailable(); });
    Owner().SetActive(true);
}

void RoomContentItem::Disable() {
    _following.Silence();
    _improvedState = nullptr;
    Owner().SetActive(false);
}

void RoomContentItem::RenderLevel() {
    const int level = _improvedState->Upgrade.Level.Value();
    _setup.LevelDisplay.SetText(std::to_string(level));
    _setup.UnblockSwitch.SetState(level == 0);
    CheckAvailable();
}

void RoomContentItem::CheckAvailable() {
    const auto& upgrade = _improvedState->Upgrade;
    // With a price of 50, a balance of 50 turns this on and 49 does not. At the highest level it
    // stays off whatever the balance.
    _setup.AvailableSwitch.SetState(!upgrade.Level.IsMax() && _money->Value() >= upgrade.UpgradePrice.Value());
}

void RoomContentDisplay::Init() {
    for (const auto& room : Core::World::BuildingState::Instance().Rooms) {
        GrowTo(room.Config.Content.size());
    }
}

void RoomContentDisplay::Set(Core::World::Rooms::RoomState& room) {
    // Entries beyond the new room's count stay hidden: after a room of five items, one of three
    // leaves the last two off.
    Disable();
    const auto states = room.Items();
    GrowTo(states.size());
    for (std::size_t i = 0; i < states.size(); ++i) {
        _items[i]->Set(*states[i]);
        _items[i]->Enable();
    }
    Select(room.Improvement);
}

void RoomContentDisplay::Select(const Improved::ImprovedState& improvedState) {
    // Compares addresses, so an entry without an item, whose pointer is null, never matches.
    const auto found = std::ranges::find(_items, &improvedState, &RoomContentItem::ImprovedState);
    if (found == _items.end()) {
        return;
    }
    Engine::Toggle& toggle = (*found)->Toggle();
    if (toggle.IsOn()) {
        toggle.ValueChanged.Raise(true);
    } else {
        toggle.SetOn(true);
    }
}

void RoomContentDisplay::Disable() {
    for (RoomContentItem* item : _items) {
        item->Toggle().SetOn(false);
        item->Disable();
    }
}

void RoomContentDisplay::GrowTo(std::size_t count) {
    // The pool only grows. Init fills it for the largest content list, and Set adds entries if a
    // room's items outnumber that.
    while (_items.size() < count) {
        RoomContentItem& item = _setup.ContentItem(_setup.ParentItems);
        item.Init(Core::World::GameCurrency::Instance().Money, _setup.ToggleGroup);
        item.Disable();
        ListenForLife(item.Selected, [this](Improved::ImprovedState& state) { Selected.Raise(state); });
        _items.push_back(&item);
    }
}

} // namespace Game::UI::Windows::Room
