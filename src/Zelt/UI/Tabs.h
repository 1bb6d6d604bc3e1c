#pragma once

#include "Zelt/Switches/State.h"

#include <vector>

namespace Engine {
class Button;
}

namespace Zelt::UI::Tabs {

/// On while it is its group's chosen tab.
class SwitchableTabItem final : public Switches::Common::Switch {
public:
    struct Setup {
        Engine::Button& Button;
    };

    explicit SwitchableTabItem(Setup setup) : _button(setup.Button) {}

    /// Its button was clicked.
    Engine::Event<SwitchableTabItem&> Switched;

private:
    void OnCreate() override;

    Engine::Button& _button;
};

/// Keeps one of its tabs on. It goes back to the first whenever it is disabled.
class SwitchableTabs final : public Engine::Component {
public:
    struct Setup {
        std::vector<SwitchableTabItem*> Tabs;
    };

    explicit SwitchableTabs(Setup setup) : _tabs(std::move(setup.Tabs)) {}

    /// Turns the tab off for good, and chooses the first that is left.
    void Remove(SwitchableTabItem& tab);

private:
    void OnCreate() override { Restart(); }
    void OnDisable() override { SelectFirst(); }
    void Restart();
    void SelectFirst();
    void Select(const SwitchableTabItem& chosen);

    std::vector<SwitchableTabItem*> _tabs;
    Engine::Subscription _switches;
};

} // namespace Zelt::UI::Tabs
