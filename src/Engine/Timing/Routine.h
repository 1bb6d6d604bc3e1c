#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Lifetime.h"

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

namespace Engine {

namespace Detail {

class RunningRoutine;

struct PromiseBase {
    /// A finished task goes on with the one that awaits it.
    struct Return : std::suspend_always {
        std::coroutine_handle<> await_suspend(std::coroutine_handle<>) const noexcept { return Caller; }
        std::coroutine_handle<> Caller;
    };

    std::suspend_always initial_suspend() const noexcept { return {}; }
    Return final_suspend() const noexcept { return {{}, Caller}; }
    void unhandled_exception() { Exception = std::current_exception(); }

    RunningRoutine* Root = nullptr;
    std::coroutine_handle<> Caller = std::noop_coroutine();
    std::exception_ptr Exception;
};

template <class T>
struct PromiseResult : PromiseBase {
    void return_value(T value) { Result = std::move(value); }
    T Take() { return std::move(*Result); }
    std::optional<T> Result;
};

template <>
struct PromiseResult<void> : PromiseBase {
    void return_void() const {}
    void Take() const {}
};

} // namespace Detail

/// A coroutine that resumes on later frames. It does nothing until it is started, or awaited by another, which then
/// gets its result or its exception.
///
/// It outlives the call that made it: take parameters by value, and never make one of a lambda that captures.
template <class T>
class [[nodiscard]] Task {
public:
    struct Promise : Detail::PromiseResult<T> {
        Task get_return_object() { return Task(std::coroutine_handle<Promise>::from_promise(*this)); }
    };
    using promise_type = Promise;

    Task(Task&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    ~Task() {
        if (_handle) {
            _handle.destroy();
        }
    }

    bool await_ready() const { return false; }

    template <class CallerPromise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<CallerPromise> caller) {
        _handle.promise().Root = caller.promise().Root;
        _handle.promise().Caller = caller;
        return _handle;
    }

    T await_resume() {
        if (_handle.promise().Exception) {
            std::rethrow_exception(_handle.promise().Exception);
        }
        return _handle.promise().Take();
    }

private:
    friend Detail::RunningRoutine;
    explicit Task(std::coroutine_handle<Promise> handle) : _handle(handle) {}

    std::coroutine_handle<Promise> _handle;
};

using Routine = Task<void>;

/// Runs the routine up to its first wait. It ends with its owner, but not when that is merely inactive.
/// An exception that leaves it reaches whoever started or resumed it.
JobHandle StartRoutine(Lifetime& owner, Routine routine);

/// Resumes a waiting routine, unless that has been stopped meanwhile. Call it once, on the main thread.
class Waker {
public:
    template <class Promise>
    explicit Waker(std::coroutine_handle<Promise> waiting) : Waker(*waiting.promise().Root, waiting) {}

    void operator()() const;

private:
    Waker(Detail::RunningRoutine& root, std::coroutine_handle<> waiting);

    std::weak_ptr<Detail::RunningRoutine> _root;
    std::coroutine_handle<> _waiting;
};

/// Base of the things to `co_await`. The derived class has a `Wait(Waker)` that arranges for the wake-up.
template <class Derived>
struct Waiting : std::suspend_always {
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiting) {
        static_cast<Derived*>(this)->Wait(Waker(waiting));
    }
};

/// Waits for the routines' turn in the next frame.
struct NextFrame : Waiting<NextFrame> {
    static void Wait(Waker waker);
};

/// Waits until this frame has been laid out.
struct EndOfFrame : Waiting<EndOfFrame> {
    static void Wait(Waker waker);
};

/// Waits for that much frame time, and at least until the next frame.
class Seconds : public Waiting<Seconds> {
public:
    explicit Seconds(double seconds) : _seconds(seconds) {}
    void Wait(Waker waker) const;

private:
    double _seconds;
};

/// Waits for an event's next raise, and goes on inside it.
template <class... Args>
class Raised : public Waiting<Raised<Args...>> {
public:
    explicit Raised(const Event<Args...>& event) : _event(event) {}

    void Wait(Waker waker) {
        // The subscription ends with the wait, so a nested raise cannot wake the routine twice.
        _subscription = _event.Subscribe(std::move(waker));
    }
    void await_resume() { _subscription.Silence(); }

private:
    const Event<Args...>& _event;
    Subscription _subscription;
};

/// Waits for that much time on the wall clock. A clock that is set back ends the wait.
Routine WallSeconds(double seconds);

} // namespace Engine
