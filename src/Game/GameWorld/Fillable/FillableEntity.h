#pragma once

#include "Engine/Scene/Component.h"
#include "Zelt/Common/Capabilities.h"
#include "Zelt/Time/Timer/TimeTimer.h"

namespace Game::Core::World {
class FillableState;
}
namespace Game::Particles {
class MoneyParticle;
}
namespace Zelt::Animations {
class FadeAnimation;
}

namespace Game::GameWorld::Fillable {

/// A vending machine or a rubbish bin. While its place is open it gains a unit now and then, until it is full.
/// It fills by the wall clock, but does not catch up: any time away is worth one unit.
class FillableEntity final : public Engine::Component, public Zelt::Common::IFull {
public:
    struct Setup {
        /// Matches its saved state.
        int Id = 0;
        const Zelt::Common::IOpenable<>& InteractionPlace;
    };
    explicit FillableEntity(Setup setup) : Id(setup.Id), _interactionPlace(setup.InteractionPlace) {}

    void Init(Core::World::FillableState& state);

    Core::World::FillableState& State() const { return *_state; }
    bool IsOpen() const { return _interactionPlace.IsOpen(); }
    /// Full and open.
    bool IsFull() const override { return _isFull; }
    /// Whether its full mark may show.
    bool IsVisible() const { return _isVisible; }
    void SetVisible(bool isVisible);
    /// Empties it for the player, who is paid.
    void Clear();

    const int Id;
    Engine::Event<bool> VisibleChanged;

private:
    void Refresh();

    const Zelt::Common::IOpenable<>& _interactionPlace;
    Core::World::FillableState* _state = nullptr;
    Zelt::Time::Timer::TimeTimer _fillingTimer;
    bool _isFull = false;
    bool _isVisible = true;
};

/// Shows the mark over a full machine or bin.
class FillableFullDisplay final : public Engine::Component {
public:
    struct Setup {
        const Fillable::FillableEntity& FillableEntity;
        Zelt::Animations::FadeAnimation& Animation;
    };
    explicit FillableFullDisplay(Setup setup) : _entity(setup.FillableEntity), _animation(setup.Animation) {}

private:
    void OnEnable() override;
    void Show(bool isShown);

    const FillableEntity& _entity;
    Zelt::Animations::FadeAnimation& _animation;
};

/// Empties a machine or a bin when it is tapped, however little it holds.
class FillableSelector final : public Engine::Component {
public:
    struct Setup {
        Fillable::FillableEntity& FillableEntity;
        const Zelt::Common::ISelectable& Selectable;
        Particles::MoneyParticle& MoneyParticle;
    };
    explicit FillableSelector(Setup setup) : _setup(setup) {}

private:
    void OnEnable() override;

    Setup _setup;
};

namespace Vending {
using VendingMachine = FillableEntity;
using VendingMachineFullDisplay = FillableFullDisplay;
using VendingMachineSelector = FillableSelector;
} // namespace Vending

namespace Rubbish {
using RubbishBin = FillableEntity;
using RubbishBinFullDisplay = FillableFullDisplay;
using RubbishBinSelector = FillableSelector;
} // namespace Rubbish

} // namespace Game::GameWorld::Fillable
