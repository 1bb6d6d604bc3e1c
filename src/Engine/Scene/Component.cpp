/*
 * Turns changes of a component's flag and of its object's activity into hook calls. Settle
 * compares the wanted state with the last one and calls OnEnable or OnDisable only on a change.
 */
#include "Engine/Scene/Component.h"

#include "Engine/Scene/Object.h"
#include "Engine/Timing/Routine.h"
#include "Engine/Timing/Tween.h"

namespace Engine {

void Component::SetEnabled(bool isEnabled) {
    _isEnabled = isEnabled;
    if (_owner != nullptr) {
        Settle();
    }
}

JobHandle Component::Start(Routine routine) {
    return StartRoutine(*this, std::move(routine));
}

JobHandle Component::Play(Tween tween) {
    return TweenPlayer::Current().Play(*this, std::move(tween));
}

void Component::CreateIfActive() {
    if (!_isCreated && _owner->IsActiveInHierarchy()) {
        _isCreated = true;
        OnCreate();
    }
}

void Component::Settle() {
    CreateIfActive();
    const bool isAwake = _isEnabled && _owner->IsActiveInHierarchy();
    // Stored before the hooks run: if OnEnable disables its own component, the nested Settle sees
    // the change and runs OnDisable. The outer call then tests its local `isAwake`, still true,
    // and does not run it again.
    if (std::exchange(_isAwake, isAwake) == isAwake) {
        return;
    }
    if (isAwake) {
        OnEnable();
    }
    // Also after an OnEnable that disabled its own component and went on to listen.
    if (!_isAwake) {
        _whileEnabled.Reset();
    }
    if (!isAwake) {
        OnDisable();
    }
}

void Component::End() {
    if (std::exchange(_isCreated, false)) {
        OnDestroy();
    }
}

void Component::Detach() {
    _forLife.Silence();
    _whileEnabled.Silence();
    EndLifetime();
}

} // namespace Engine
