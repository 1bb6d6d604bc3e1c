#pragma once

#include "Zelt/Animations/Animations.h"
#include "Zelt/Common/Capabilities.h"

namespace Zelt::Common::Selectable {

/// A marker that fades in, and passes taps on for as long as it is shown.
class SelectableItem final : public Engine::Component {
public:
    struct Setup {
        Animations::FadeAnimation& FadeAnimationItem;
        const ISelectable& Selectable;
    };

    explicit SelectableItem(Setup setup) : _setup(setup) {}

    void Show() {
        _setup.FadeAnimationItem.StartAnimation();
        _whileShown = _setup.Selectable.Selected.Subscribe([this] { Selected.Raise(); });
    }

    void Hide() {
        _setup.FadeAnimationItem.StopAnimation();
        _whileShown.Reset();
    }

    Engine::Event<> Selected;

private:
    Setup _setup;
    Engine::Subscription _whileShown;
};

} // namespace Zelt::Common::Selectable
