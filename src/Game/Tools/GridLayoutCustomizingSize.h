#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
class GridLayout;
}

namespace Game::Tools {

/// Gives a grid as many columns as fit its width, and widens its square cells to take up the rest.
class GridLayoutCustomizingSize final : public Engine::Component {
public:
    struct Setup {
        Engine::GridLayout& LayoutGroup;
    };
    explicit GridLayoutCustomizingSize(Setup setup) : _layoutGroup(setup.LayoutGroup) {}

private:
    void OnCreate() override;
    Engine::Task<void> FitOnceLaidOut();

    Engine::GridLayout& _layoutGroup;
};

} // namespace Game::Tools
