/*
 * Adds up frame time and, once the interval is reached, raises Tick and then TimeTick.
 */
#include "Zelt/Time/Timer/TimerTicker.h"

namespace Zelt::Time::Timer {

void TimerTicker::OnEnable() {
    EveryFrame([this](float seconds) {
        _deltaTime += seconds;
        if (_deltaTime >= _interval) {
            Tick.Raise();
            TimeTick.Raise(std::exchange(_deltaTime, 0));
        }
    });
}

} // namespace Zelt::Time::Timer
