/*
 * Fills one machine or bin unit by unit and shows when it is full. Each stop of the timer adds a
 * unit, and Refresh starts the next wait unless the entity is full or closed. FillableFullDisplay
 * follows the full and visible flags through their events, and FillableSelector empties the entity
 * when it is selected.
 */
#include "Game/GameWorld/Fillable/FillableEntity.h"

#include "Game/Core/World/Fillables.h"
#include "Game/Particles/MoneyParticle.h"
#include "Zelt/Animations/Animations.h"
#include "Zelt/Common/Extensions/Extension.h"

namespace Game::GameWorld::Fillable {

void FillableEntity::Init(Core::World::FillableState& state) {
    _state = &state;
    Refresh();
    if (!IsOpen()) {
        // A closed place gets no filling time, so its first wait begins when this runs.
        ListenOnce(_interactionPlace.OpenChanged, [this] { Refresh(); });
    }
    ListenForLife(state.Progress.Fulled, [this] { Refresh(); });
    ListenForLife(_fillingTimer.Stopped, [this] {
        _state->Progress.Add(1);
        Refresh();
    });
}

void FillableEntity::SetVisible(bool isVisible) {
    if (std::exchange(_isVisible, isVisible) != isVisible) {
        VisibleChanged.Raise(isVisible);
    }
}

void FillableEntity::Clear() {
    _state->Clear(false);
}

void FillableEntity::Refresh() {
    const bool isFull = _state->Progress.IsFull() && IsOpen();
    // Refresh may run more than once for the same change, and the comparison keeps FullChanged to
    // real changes.
    if (std::exchange(_isFull, isFull) != isFull) {
        FullChanged.Raise(isFull);
    }
    if (!_isFull && IsOpen()) {
        // A new random time is drawn for each wait.
        _fillingTimer.Add(Zelt::Common::Extensions::GetRandom(_state->Config.FillingTimeInterval));
    }
}

void FillableFullDisplay::OnEnable() {
    const auto onFullChanged = [this](bool isFull) {
        if (_entity.IsVisible()) {
            Show(isFull);
        }
    };
    // Catches up with a state reached before this was enabled.
    onFullChanged(_entity.IsFull());
    ListenWhileEnabled(_entity.FullChanged, onFullChanged);
    ListenWhileEnabled(_entity.VisibleChanged, [this](bool isVisible) {
        // Each listener checks the other flag, so the mark needs both. One that fills while hidden
        // shows nothing until it becomes visible.
        if (_entity.IsFull()) {
            Show(isVisible);
        }
    });
}

void FillableFullDisplay::Show(bool isShown) {
    if (isShown) {
        _animation.StartAnimation();
    } else {
        _animation.StopAnimation();
    }
}

void FillableSelector::OnEnable() {
    ListenWhileEnabled(_setup.Selectable.Selected, [this] {
        _setup.FillableEntity.Clear();
        _setup.MoneyParticle.Play();
    });
}

} // namespace Game::GameWorld::Fillable
