/*
 * Offers the visitor kinds that can be linked to a room and stores the player's choice. Init
 * creates one item per kind, once; Open(room) then only switches items on or off and remembers the
 * room. A click travels from the item through its Selected event to Link, which joins the kind to
 * the remembered room and closes the window.
 */
#include "Game/UI/Windows/LinkedVisitorsWindow.h"

#include "Engine/Interface/Controls.h"
#include "Engine/Interface/Graphics.h"
#include "Engine/Scene/Object.h"
#include "Game/Core/World/BuildingState.h"
#include "Zelt/Common/Extensions/ConversionExtension.h"
#include "Zelt/ScientificNotation/ScientificNotationExtension.h"

namespace Game::UI::Windows::LinkedVisitors {

using Core::World::Rooms::RoomState;
using Core::World::Visitors::VisitorState;

double LinkedBonusPercent(const VisitorState& kind) {
    // Both parts are fractions and are added before the conversion: a total bonus of 0.2 and a
    // link value of 0.5 give 70.
    return Zelt::Common::Extensions::ToPercent(kind.TotalBonus.Value() + RoomState::LinkedVisitorProfitValue);
}

void LinkedVisitorItem::Init(VisitorState& kind) {
    _visitorState = &kind;
    _setup.Icon.SetSprite(kind.Config.Icon);
    ListenForLife(_setup.SelectButton.Clicked, [this] { Selected.Raise(*_visitorState); });
    FollowAnew();
}

bool LinkedVisitorItem::CheckActive() const {
    // Evaluated only when called, not followed: a kind that opens while the window is shown
    // appears at the next Open(room).
    const bool isFree = _visitorState->IsOpen() && !_visitorState->LinkedRoomId.IsBusy();
    Owner().SetActive(isFree);
    return isFree;
}

Engine::Subscription LinkedVisitorItem::Follow() {
    return NowAndOn(_visitorState->TotalBonus.ValueChanged, [this] {
        _setup.ProfitDisplay.SetValue(Zelt::ScientificNotation::ToScnString(LinkedBonusPercent(*_visitorState), 2));
    });
}

void LinkedVisitorsWindow::Init() {
    for (VisitorState& kind : Core::World::BuildingState::Instance().Visitors) {
        LinkedVisitorItem& item = _setup.VisitorItemTemplate(_setup.ParentItems, kind.Config);
        ListenForLife(item.Selected, [this](VisitorState& chosen) { Link(chosen); });
        item.Init(kind);
        _visitorItems.push_back(&item);
    }
}

void LinkedVisitorsWindow::Open(RoomState& room) {
    _roomState = &room;
    bool hasChoice = false;
    for (const LinkedVisitorItem* item : _visitorItems) {
        // The operator |= evaluates its right side every time. A short-circuiting || would stop
        // calling CheckActive after the first free kind and leave the later items in their old
        // state.
        hasChoice |= item->CheckActive();
    }
    _setup.EmptySwitch.SetState(!hasChoice);
    Open();
}

void LinkedVisitorsWindow::Link(VisitorState& kind) {
    // The link is stored on both sides, and the two ids have to change together. _roomState comes
    // from Open(room), which must have run before a kind can be chosen.
    kind.LinkedRoomId.SetValue(_roomState->Id);
    _roomState->LinkedVisitorId.SetValue(kind.Id);
    Close();
}

} // namespace Game::UI::Windows::LinkedVisitors
