/*
 * Tracks an amount against a target and announces when it becomes full or stops being so.
 * DoubleProgress works out its flag anew on each Set, while IntProgress keeps it until Reset.
 */
#include "Zelt/Common/Progress/Progress.h"

#include "Engine/Core/Error.h"
#include "Zelt/ZeltMath.h"

namespace Zelt::Common::Progress {

DoubleProgress::DoubleProgress(double current, double target, bool isOverflow) : _isOverflow(isOverflow) {
    Set(current, target);
}

void DoubleProgress::Set(double current, double target) {
    _current = _isOverflow ? current : std::min(current, target);
    _target = target;
    Announce(current >= target);
}

void DoubleProgress::Reset() {
    _current = 0;
    Announce(false);
}

void DoubleProgress::Announce(bool isFull) {
    // Listeners of Changed still see the old IsFull, because the flag is replaced afterwards.
    Changed.Raise(_current, _target);
    if (std::exchange(_isFull, isFull) != isFull) {
        Fulled.Raise(isFull);
    }
}

IntProgress::IntProgress(int current, int target) : _current(current), _target(target) {
    if (target < 0) {
        throw Engine::Error("A progress cannot have the target {}", target);
    }
    // Clamps the starting count and sets the flag: 7 against 5 becomes 5 and full. The clamp
    // relies on the target check above.
    Add(0);
}

void IntProgress::Add(int value) {
    _current = std::clamp(ZeltMath::SaturatingSum(_current, value), 0, _target);
    if (_current == _target && !std::exchange(_isFull, true)) {
        Fulled.Raise(true);
    }
}

void IntProgress::Reset() {
    _current = 0;
    if (std::exchange(_isFull, false)) {
        Fulled.Raise(false);
    }
}

} // namespace Zelt::Common::Progress
