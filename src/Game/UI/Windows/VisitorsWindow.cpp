/*
 * Sorts the kinds of visitors into open and locked entries and moves a kind over when it opens. A
 * tap on an open entry leads to the visitor window. A locked entry reports its kind's opening to
 * the window, which adds an open entry for the kind and destroys the locked one. The panel of
 * locked entries is shown only while the list of them is not empty.
 */
#include "Game/UI/Windows/VisitorsWindow.h"

#include "Engine/Interface/Controls.h"
#include "Engine/Interface/Graphics.h"
#include "Engine/Timing/Routine.h"
#include "Game/Core/World/BuildingState.h"
#include "Game/Core/World/GameCurrency.h"

namespace Game::UI::Windows::Visitors {

void VisitorItem::Init(VisitorState& kind, const Zelt::Common::Currency::ICurrency<double>& reputation) {
    _visitorState = &kind;
    // Both pointers are set before FollowAnew, because the first callbacks already read the kind
    // and the reputation.
    _reputation = &reputation;
    _setup.Icon.SetSprite(kind.Config.Icon);
    ListenForLife(_setup.SelectButton.Clicked, [this] { Selected.Raise(*_visitorState); });
    FollowAnew();
}

Engine::Subscription VisitorItem::Follow() {
    const auto& trust = _visitorState->TrustLevel.Level;
    const auto& loyalty = _visitorState->LoyaltyLevel.Level;
    auto following = NowAndOn(trust.ValueChanged, [this, &trust] { _setup.StarsSwitch.SetCount(trust.Value()); });
    following += NowAndOn(loyalty.ValueChanged, [this, &loyalty] {
        _setup.LoyaltyLevelDisplay.SetValue(loyalty.Value());
        ShowUpgradeAvailable();
    });
    // Subscribed without a first call, as the loyalty callback above has just set the switch.
    following += _reputation->ValueChanged.Subscribe([this] { ShowUpgradeAvailable(); });
    return following;
}

void VisitorItem::ShowUpgradeAvailable() const {
    const Improved::LevelUpgradable& loyalty = _visitorState->LoyaltyLevel;
    // Owning exactly the price is enough: with a price of 100, the switch is on at 100 and off at
    // 99. At the maximum level it is off however much is owned.
    _setup.UpgradeAvaialbleSwitch.SetState(!loyalty.Level.IsMax() &&
                                           _reputation->Value() >= loyalty.UpgradePrice.Value());
}

void CloseVisitorItem::Init(Visitors::VisitorState& kind) {
    _visitorState = &kind;
    _setup.Icon.SetSprite(kind.Config.Icon);
    _setup.NameDisplay.SetValue(kind.Config.Name);
    // One call is enough, because the window destroys this entry in answer to it.
    ListenOnce(kind.OpenChanged, [this] { Opened.Raise(*this); });
}

void VisitorsWindow::Init() {
    for (VisitorState& kind : Core::World::BuildingState::Instance().Visitors) {
        if (kind.IsOpen()) {
            AddOpenItem(kind);
        } else {
            AddLockedItem(kind);
        }
    }
    // Set once after the loop, so that the panel starts hidden if no kind is locked.
    _setup.NotCollectedPanel.SetActive(!_notCollectedItems.empty());
}

void VisitorsWindow::OnEnable() {
    Start(RebuildLayoutNextFrame());
}

Engine::Routine VisitorsWindow::RebuildLayoutNextFrame() const {
    // The grids size their cells at the end of their first frame.
    co_await Engine::NextFrame();
    Engine::RectTransform::Of(_setup.ParentItems).RebuildLayout();
}

void VisitorsWindow::AddOpenItem(VisitorState& kind) {
    VisitorItem& item = _setup.VisitorItemTemplate(_setup.ParentCollectedItems, kind.Config);
    item.Init(kind, Core::World::GameCurrency::Instance().Reputation);
    ListenForLife(item.Selected, [this](VisitorState& selected) { _setup.VisitorWindow.Open(selected); });
}

void VisitorsWindow::AddLockedItem(VisitorState& kind) {
    CloseVisitorItem& item = _setup.CloseVisitorItemTemplate(_setup.ParentNotCollectedItems, kind.Config);
    item.Init(kind);
    ListenForLife(item.Opened, [this](const CloseVisitorItem& opened) { Unlock(opened); });
    _notCollectedItems.push_back(&item);
}

void VisitorsWindow::Unlock(const CloseVisitorItem& item) {
    // The kind is read from the locked entry, so this has to come before Destroy.
    AddOpenItem(item.VisitorState());
    // Taken out before the object is destroyed, so that the list holds no pointer to a destroyed
    // entry.
    std::erase(_notCollectedItems, &item);
    item.Owner().Destroy();
    _setup.NotCollectedPanel.SetActive(!_notCollectedItems.empty());
}

} // namespace Game::UI::Windows::Visitors
