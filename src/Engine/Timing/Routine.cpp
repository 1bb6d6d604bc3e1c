/*
 * Runs coroutines from wait to wait. StartRoutine runs one to its first wait; the awaited object
 * hands a Waker to the Scheduler, and calling that leads back into RunningRoutine::Resume. The
 * coroutine's frame is freed there or in Stop, but not while it executes.
 */
#include "Engine/Timing/Routine.h"

#include "Engine/Timing/Clock.h"
#include "Engine/Timing/Scheduler.h"

namespace Engine {

namespace Detail {

/// A started routine, with the tasks that it is awaiting.
class RunningRoutine final : public Job, public std::enable_shared_from_this<RunningRoutine> {
public:
    // Awaited tasks copy this pointer from their caller, so a Waker made at any depth finds the
    // same root.
    explicit RunningRoutine(Routine routine) : _routine(std::move(routine)) { _routine->_handle.promise().Root = this; }

    bool IsRunning() const override { return _isRunning; }

    void Stop() override {
        _isRunning = false;
        // A routine that stops itself runs on to its next wait; its frame cannot go while it executes.
        if (_depth == 0) {
            _routine.reset();
        }
    }

    void Begin() { Resume(_routine->_handle); }

    void Resume(std::coroutine_handle<> waiting) {
        if (!_isRunning) {
            return;
        }
        ++_depth;
        waiting.resume();
        // Only the outermost Resume cleans up, once the routine has finished or was stopped while
        // it ran.
        if (--_depth > 0 || (_isRunning && !_routine->_handle.done())) {
            return;
        }
        // Taken out first, because Stop destroys the promise that holds it.
        const std::exception_ptr exception = _routine->_handle.promise().Exception;
        Stop();
        if (exception) {
            std::rethrow_exception(exception);
        }
    }

private:
    std::optional<Routine> _routine;
    int _depth = 0;
    bool _isRunning = true;
};

} // namespace Detail

JobHandle StartRoutine(Lifetime& owner, Routine routine) {
    const auto running = std::make_shared<Detail::RunningRoutine>(std::move(routine));
    owner.Bind(running, Lifetime::Role::Owner);
    running->Begin();
    return JobHandle(running);
}

Waker::Waker(Detail::RunningRoutine& root, std::coroutine_handle<> waiting)
    : _root(root.weak_from_this()), _waiting(waiting) {}

void Waker::operator()() const {
    // The lock also keeps the root alive while the routine runs.
    if (const auto root = _root.lock()) {
        root->Resume(_waiting);
    }
}

void NextFrame::Wait(Waker waker) {
    Scheduler::Current().WakeNextFrame(std::move(waker));
}

void EndOfFrame::Wait(Waker waker) {
    Scheduler::Current().WakeAtEndOfFrame(std::move(waker));
}

void Seconds::Wait(Waker waker) const {
    Scheduler::Current().WakeAfter(_seconds, std::move(waker));
}

Routine WallSeconds(double seconds) {
    const Instant start = Now();
    const Instant end = AddSeconds(start, seconds);
    // Waits one frame even for zero or negative seconds.
    do {
        co_await NextFrame();
    } while (Now() >= start && Now() < end);
}

} // namespace Engine
