#pragma once

#include "Engine/Core/Pinned.h"

#include <cstdint>
#include <limits>
#include <type_traits>
#include <utility>

namespace Engine {

namespace Detail {

class HandlerList;

/// One handler. It is shared by its event, its subscription and every call of it that is under way.
struct Slot : Pinned {
    static constexpr std::uint64_t Forever = std::numeric_limits<std::uint64_t>::max();

    virtual ~Slot() = default;
    void Release();

    HandlerList* List = nullptr;
    Slot* Previous = nullptr;
    Slot* Next = nullptr;
    Slot* NextOfSubscription = nullptr;
    /// Raises are numbered from 1; the handler hears those from FirstRaise to LastRaise.
    std::uint64_t FirstRaise = 0;
    std::uint64_t LastRaise = Forever;
    int Holders = 0;
};

/// The part of an event that does not depend on its arguments.
class HandlerList : Pinned {
public:
    /// Walks the handlers of one raise, and stops if the event is destroyed meanwhile.
    class Raising : Pinned {
    public:
        explicit Raising(HandlerList& list);
        ~Raising();
        Slot* Next();

    private:
        friend HandlerList;
        HandlerList* _list;
        Raising* _outer;
        std::uint64_t _number;
        Slot* _current = nullptr;
    };

    HandlerList() = default;
    ~HandlerList();

    bool IsEmpty() const { return _first == nullptr; }
    void Append(Slot& slot);
    /// The handler hears no raise that begins from now on.
    void Retire(Slot& slot);

private:
    void Unlink(Slot& slot);
    void UnlinkRetired();

    Slot* _first = nullptr;
    Slot* _last = nullptr;
    Raising* _innermost = nullptr;
    std::uint64_t _raises = 0;
    bool _hasRetired = false;
};

} // namespace Detail

/// Keeps one or more handlers listening. It and the events may die in either order.
///
/// Reset and assignment merely unsubscribe: a raise that has begun still reaches the handlers. Destruction means
/// that their owner is gone, so they never run again.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(Detail::Slot& slot);
    Subscription(Subscription&& other) noexcept;
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription() { Silence(); }

    /// Holds the other's handlers as well.
    Subscription& operator+=(Subscription&& other) noexcept;
    /// Unsubscribes. A handler may reset its own subscription.
    void Reset() noexcept;
    /// Unsubscribes, and keeps even a raise that has begun from reaching the handlers.
    void Silence() noexcept;
    bool IsListening() const;

private:
    Detail::Slot* _slots = nullptr;
};

/// Calls its handlers in subscription order, over the set as it stood when the raise began.
/// Raising allocates nothing and may nest. By convention only the event's owner raises it.
template <class... Args>
class Event {
public:
    /// The handler takes the event's arguments, or none at all.
    template <class Handler>
    Subscription Subscribe(Handler handler) const {
        auto* slot = new SlotOf<Handler>(std::move(handler));
        _handlers.Append(*slot);
        return Subscription(*slot);
    }

    /// An exception from a handler reaches the caller, and the later handlers do not run.
    void Raise(Args... args) {
        if (_handlers.IsEmpty()) {
            return;
        }
        Detail::HandlerList::Raising raising(_handlers);
        while (Detail::Slot* slot = raising.Next()) {
            static_cast<CallableSlot*>(slot)->Call(args...);
        }
    }

private:
    struct CallableSlot : Detail::Slot {
        virtual void Call(const Args&... args) = 0;
    };

    template <class Handler>
    struct SlotOf final : CallableSlot {
        explicit SlotOf(Handler handler) : Function(std::move(handler)) {}

        void Call([[maybe_unused]] const Args&... args) override {
            if constexpr (std::is_invocable_v<Handler&, const Args&...>) {
                Function(args...);
            } else {
                Function();
            }
        }

        Handler Function;
    };

    mutable Detail::HandlerList _handlers;
};

} // namespace Engine
