/*
 * Passes a click from a tab to its group: the tab turns itself on and raises Switched, and the
 * group then turns off all its tabs but the chosen one.
 */
#include "Zelt/UI/Tabs.h"

#include "Engine/Interface/Controls.h"

namespace Zelt::UI::Tabs {

void SwitchableTabItem::OnCreate() {
    ListenForLife(_button.Clicked, [this] {
        SetState(true);
        Switched.Raise(*this);
    });
}

void SwitchableTabs::Remove(SwitchableTabItem& tab) {
    std::erase(_tabs, &tab);
    tab.SetState(false);
    Restart();
}

void SwitchableTabs::Restart() {
    // Dropped first, or each Restart would subscribe the remaining tabs once more.
    _switches.Reset();
    for (const SwitchableTabItem* tab : _tabs) {
        _switches += tab->Switched.Subscribe([this](const SwitchableTabItem& chosen) { Select(chosen); });
    }
    SelectFirst();
}

void SwitchableTabs::SelectFirst() {
    if (!_tabs.empty()) {
        Select(*_tabs.front());
    }
}

void SwitchableTabs::Select(const SwitchableTabItem& chosen) {
    for (SwitchableTabItem* tab : _tabs) {
        tab->SetState(tab == &chosen);
    }
}

} // namespace Zelt::UI::Tabs
