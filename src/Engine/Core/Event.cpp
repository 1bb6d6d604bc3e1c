/*
 * Runs an event's handlers while they may subscribe, unsubscribe or destroy the event itself. A
 * slot counts its holders, namely the list, the subscription and each raise now calling it, and is
 * deleted with the last. Raises under way form a stack through _outer, and their numbers decide
 * which slots each one sees, so no copy of the list is needed. Unlinking waits until the outermost
 * raise has ended.
 */
#include "Engine/Core/Event.h"

namespace Engine {

namespace Detail {

void Slot::Release() {
    if (--Holders == 0) {
        delete this;
    }
}

HandlerList::Raising::Raising(HandlerList& list) : _list(&list), _outer(list._innermost), _number(++list._raises) {
    list._innermost = this;
}

HandlerList::Raising::~Raising() {
    // Still held if a handler threw, as the walk then stopped before letting go of it.
    if (_current != nullptr) {
        _current->Release();
    }
    if (_list != nullptr) {
        _list->_innermost = _outer;
        // An outer raise may stand on a retired slot and still need its links, so only the
        // outermost one cleans up.
        if (_outer == nullptr && _list->_hasRetired) {
            _list->UnlinkRetired();
        }
    }
}

Slot* HandlerList::Raising::Next() {
    if (_list == nullptr) {
        return nullptr;
    }
    Slot* slot = _current != nullptr ? _current->Next : _list->_first;
    // Passes over slots added after this raise began and slots retired before it.
    while (slot != nullptr && (_number < slot->FirstRaise || _number > slot->LastRaise)) {
        slot = slot->Next;
    }
    if (slot != nullptr) {
        // The new slot is held before the finished one is released, so it outlives its own call
        // even if the handler destroys the event.
        ++slot->Holders;
    }
    if (Slot* finished = std::exchange(_current, slot)) {
        finished->Release();
    }
    return slot;
}

HandlerList::~HandlerList() {
    // Tells every raise under way that the list is gone: its Next then returns null, and its
    // destructor leaves the list alone.
    for (Raising* raising = _innermost; raising != nullptr; raising = raising->_outer) {
        raising->_list = nullptr;
    }
    while (_first != nullptr) {
        Unlink(*_first);
    }
}

void HandlerList::Append(Slot& slot) {
    slot.List = this;
    // A handler added during raise 3 gets 4 here: raise 3 skips it, but a raise nested inside that
    // one already calls it.
    slot.FirstRaise = _raises + 1;
    slot.Previous = _last;
    (_last != nullptr ? _last->Next : _first) = &slot;
    _last = &slot;
    ++slot.Holders;
}

void HandlerList::Retire(Slot& slot) {
    if (_innermost == nullptr) {
        Unlink(slot);
        return;
    }
    // A raise is walking the list, so the links stay until it has ended.
    if (slot.LastRaise == Slot::Forever) {
        // Set only once, so that retiring again during a later nested raise cannot extend it, nor
        // undo the 0 that Silence sets.
        slot.LastRaise = _raises;
    }
    _hasRetired = true;
}

void HandlerList::Unlink(Slot& slot) {
    (slot.Previous != nullptr ? slot.Previous->Next : _first) = slot.Next;
    (slot.Next != nullptr ? slot.Next->Previous : _last) = slot.Previous;
    slot.List = nullptr;
    slot.Release();
}

void HandlerList::UnlinkRetired() {
    _hasRetired = false;
    for (Slot* slot = _first; slot != nullptr;) {
        // Read first, because Unlink may delete the slot.
        Slot* next = slot->Next;
        if (slot->LastRaise != Slot::Forever) {
            Unlink(*slot);
        }
        slot = next;
    }
}

} // namespace Detail

Subscription::Subscription(Detail::Slot& slot) : _slots(&slot) {
    ++slot.Holders;
}

Subscription::Subscription(Subscription&& other) noexcept : _slots(std::exchange(other._slots, nullptr)) {}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        // Slots that a raise can still reach stay chained after this, and the new ones join them.
        Reset();
        *this += std::move(other);
    }
    return *this;
}

void Subscription::Silence() noexcept {
    while (Detail::Slot* slot = _slots) {
        // Moved past before Release, which may delete the slot.
        _slots = slot->NextOfSubscription;
        if (slot->List != nullptr) {
            // Raises are numbered from 1, so 0 shuts out even those under way.
            slot->LastRaise = 0;
            slot->List->Retire(*slot);
        }
        slot->Release();
    }
}

// Moves slots one by one to the front of our chain: A, B added to C gives B, A, C.
Subscription& Subscription::operator+=(Subscription&& other) noexcept {
    while (Detail::Slot* slot = other._slots) {
        other._slots = std::exchange(slot->NextOfSubscription, _slots);
        _slots = slot;
    }
    return *this;
}

void Subscription::Reset() noexcept {
    // Points at whichever pointer leads to the slot, so the first is removed like any other.
    Detail::Slot** link = &_slots;
    while (Detail::Slot* slot = *link) {
        if (slot->List != nullptr) {
            slot->List->Retire(*slot);
        }
        if (slot->List != nullptr) {
            // A raise may still reach it. Keep it, so that our destruction can prevent that.
            link = &slot->NextOfSubscription;
        } else {
            *link = slot->NextOfSubscription;
            slot->Release();
        }
    }
}

bool Subscription::IsListening() const {
    for (const Detail::Slot* slot = _slots; slot != nullptr; slot = slot->NextOfSubscription) {
        // A retired slot may still be linked while a raise runs, but it no longer counts.
        if (slot->List != nullptr && slot->LastRaise == Detail::Slot::Forever) {
            return true;
        }
    }
    return false;
}

} // namespace Engine
