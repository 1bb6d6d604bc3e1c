#pragma once

#include "Engine/Scene/Component.h"
#include "Zelt/Common/Capabilities.h"

namespace Zelt::Common::Selectable {

/// How a tap in the world reaches a game object.
class SelectableBehaviour : public Engine::Component, public ISelectable {
public:
    void Select() override { Selected.Raise(); }
};

/// Is selected whenever another is.
class SelectableMediator final : public SelectableBehaviour {
public:
    struct Setup {
        const SelectableBehaviour& Selectable;
    };
    explicit SelectableMediator(Setup setup) : _selectable(setup.Selectable) {}

private:
    void OnCreate() override {
        ListenForLife(_selectable.Selected, [this] { Select(); });
    }

    const SelectableBehaviour& _selectable;
};

} // namespace Zelt::Common::Selectable
