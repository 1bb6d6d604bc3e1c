#pragma once

#include "Engine/Timing/Routine.h"

#include <cstdint>
#include <vector>

namespace Engine {

/// Holds the waiting routines. One that waits for seconds costs nothing until its time has come.
class Scheduler {
public:
    static Scheduler& Current();

    void WakeNextFrame(Waker waker);
    void WakeAfter(double seconds, Waker waker);
    void WakeAtEndOfFrame(Waker waker);

    /// Settles who is due in this frame; a wait that begins later belongs to a later frame.
    void BeginFrame();
    void RunDue();
    void RunEndOfFrame();

private:
    struct Sleeper {
        double Until;
        std::uint64_t Order;
        Waker Wake;
    };

    static bool WakesLater(const Sleeper& a, const Sleeper& b);

    std::vector<Waker> _nextFrame;
    std::vector<Waker> _due;
    std::vector<Waker> _endOfFrame;
    /// A heap with the earliest in front.
    std::vector<Sleeper> _sleepers;
    std::uint64_t _sleeps = 0;
};

} // namespace Engine
