/*
 * Passes events on: a tap on one of the targets calls the subclass's Select, while a selector's
 * Selected and Deselected start and stop the animation of its place.
 */
#include "Game/Improved/ImprovedSelection.h"

#include "Zelt/Animations/Animations.h"

namespace Game::Improved {

void ImprovedContentSelectable::OnCreate() {
    for (const Zelt::Common::ISelectable* target : _selectableCollection) {
        ListenForLife(target->Selected, [this] { Select(); });
    }
}

void ImprovedSelectorAnimation::OnEnable() {
    ListenWhileEnabled(_setup.Selector.Selected, [this] { _setup.ContentAnimation.StartAnimation(); });
    ListenWhileEnabled(_setup.Selector.Deselected, [this] { _setup.ContentAnimation.StopAnimation(); });
}

} // namespace Game::Improved
