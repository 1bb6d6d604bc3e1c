/*
 * Shows, hides and previews the places of a room, and batches the room's objects. Selection and
 * level events from the selector end in Refresh, which shows either the next level or the place as
 * it is; a change of selection also goes out as Selected, which the switch state follows. For the
 * room as a whole, the observer puts all places in their real state when the content is selected,
 * and combines the meshes at start-up and after deselection.
 */
#include "Game/Modified/Appearance.h"

#include "Engine/Drawing/MeshView.h"
#include "Engine/Scene/Object.h"
#include "Engine/Timing/Routine.h"
#include "Game/Improved/ImprovedSelection.h"
#include "Game/Improved/ImprovedState.h"

namespace Game::Modified {

bool ModifiedEntityChangeAppearance::IsOpen() const {
    return _setup.Selector.ImprovedState().IsOpen();
}

void ModifiedEntityChangeAppearance::SetActive() {
    _setup.Content.SetActive(IsOpen());
    if (IsOpen()) {
        SetLevel(Level());
    }
}

void ModifiedEntityChangeAppearance::SetLevel(int level) {
    for (Common::IModifiedEntity* entity : _setup.Entities) {
        entity->SetLevel(level);
    }
}

void ModifiedEntityChangeAppearance::OnEnable() {
    // The level that opens a room has changed before anything in the room is enabled.
    Refresh();
    ListenWhileEnabled(_setup.Selector.ImprovedState().Upgrade.Level.ValueChanged, [this] { Refresh(); });
    ListenWhileEnabled(_setup.Selector.Selected, [this] { SetSelect(true); });
    ListenWhileEnabled(_setup.Selector.Deselected, [this] { SetSelect(false); });
}

int ModifiedEntityChangeAppearance::Level() const {
    return _setup.Selector.ImprovedState().Upgrade.Level.Value();
}

void ModifiedEntityChangeAppearance::SetSelect(bool isSelect) {
    // Only a change raises the event, but Refresh runs in either case. Handlers of Selected run
    // before the content has its new look.
    if (std::exchange(_isSelect, isSelect) != isSelect) {
        Selected.Raise(isSelect);
    }
    Refresh();
}

void ModifiedEntityChangeAppearance::Refresh() {
    if (_isSelect) {
        _setup.Content.SetActive(true);
        // A place at level 2 previews level 3. At the top level a ModifiedEntity stays on its last
        // mesh, because the config clamps the level.
        SetLevel(Level() + 1);
    } else {
        SetActive();
    }
}

Engine::Subscription ModifiedEntitySelectionState::Follow() {
    const auto apply = [this](bool isSelect) {
        if (isSelect || !_appearance.IsOpen()) {
            SetOn(isSelect);
        }
    };
    // The subscription brings only later changes, so the present selection is applied first.
    apply(_appearance.IsSelect());
    return _appearance.Selected.Subscribe(apply);
}

void ModifiedEntityGroupToCombine::SetActive() {
    for (ModifiedEntityChangeAppearance* entity : _setup.Entities) {
        entity->SetActive();
    }
}

void ModifiedEntityGroupToCombine::Combine() {
    for (const Engine::Object* object : _setup.Gov) {
        Engine::MeshView::Combine(*object);
    }
}

void ModifiedEntityGroupDirtyOvserver::Init() {
    // Levels are set before combining, so that the batch is made from the models that belong to
    // them.
    _setup.GroupToCombine.SetActive();
    _setup.GroupToCombine.Combine();
    ListenForLife(_setup.ContentSelectable.Selected, [this] { _setup.GroupToCombine.SetActive(); });
    ListenForLife(_setup.ContentSelectable.Deselected, [this] {
        if (Owner().IsActiveInHierarchy()) {
            Start(CombineAtEndOfFrame());
        }
    });
}

Engine::Routine ModifiedEntityGroupDirtyOvserver::CombineAtEndOfFrame() {
    // Deselected handlers that change meshes in this frame have run by its end, so the batch
    // includes their result.
    co_await Engine::EndOfFrame();
    _setup.GroupToCombine.Combine();
}

} // namespace Game::Modified
