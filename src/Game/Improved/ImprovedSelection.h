#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Improved/IImprovedStateIncludable.h"
#include "Zelt/Common/Capabilities.h"

#include <vector>

namespace Game::CameraControl {
class CameraTargetPoint;
}
namespace Zelt::Animations::Common {
class IAnimation;
}

namespace Game::Improved {

/// A part of the site that opens a window when one of its tap targets is tapped.
class ImprovedContentSelectable : public Engine::Component {
public:
    virtual void Select() = 0;

    Engine::Event<> Selected;
    Engine::Event<> Deselected;

protected:
    explicit ImprovedContentSelectable(std::vector<const Zelt::Common::ISelectable*> selectableCollection)
        : _selectableCollection(std::move(selectableCollection)) {}

    void OnCreate() override;
    void OnSelected() { Selected.Raise(); }
    void OnDeselected() { Deselected.Raise(); }

private:
    std::vector<const Zelt::Common::ISelectable*> _selectableCollection;
};

/// Stands in the world for one item of the room window's list.
class ImprovedPlaceSelector final : public Engine::Component {
public:
    struct Setup {
        const IImprovedStateIncludable& ImprovedStateIncludable;
        const CameraControl::CameraTargetPoint& CameraTargerPoint;
    };
    explicit ImprovedPlaceSelector(Setup setup)
        : CameraTargerPoint(setup.CameraTargerPoint), _improvedStateIncludable(setup.ImprovedStateIncludable) {}

    int Id() const { return _improvedStateIncludable.Id(); }
    Improved::ImprovedState& ImprovedState() const { return _improvedStateIncludable.ImprovedState(); }

    void Select() { Selected.Raise(); }
    void Deselect() { Deselected.Raise(); }

    const CameraControl::CameraTargetPoint& CameraTargerPoint;
    Engine::Event<> Selected;
    Engine::Event<> Deselected;

private:
    const IImprovedStateIncludable& _improvedStateIncludable;
};

/// Animates a place for as long as it is selected.
class ImprovedSelectorAnimation final : public Engine::Component {
public:
    struct Setup {
        const ImprovedPlaceSelector& Selector;
        Zelt::Animations::Common::IAnimation& ContentAnimation;
    };
    explicit ImprovedSelectorAnimation(Setup setup) : _setup(setup) {}

private:
    void OnEnable() override;

    Setup _setup;
};

} // namespace Game::Improved
