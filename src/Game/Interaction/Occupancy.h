#pragma once

#include "Zelt/Common/Capabilities.h"

#include <utility>

namespace Game::Interaction {

/// Gives a contract its busy flag, which announces only a change.
template <class Contract = Zelt::Common::IBusy>
class WithBusyFlag : public Contract {
public:
    bool IsBusy() const final { return _isBusy; }

protected:
    void SetBusy(bool isBusy) {
        if (std::exchange(_isBusy, isBusy) != isBusy) {
            this->BusyChanged.Raise(isBusy);
        }
    }

private:
    bool _isBusy = false;
};

/// The same with an open flag as well. It starts closed, and once open it stays so.
template <class Contract>
class WithOccupancy : public WithBusyFlag<Contract> {
public:
    bool IsOpen() const final { return _isOpen; }

protected:
    void Open() {
        if (!std::exchange(_isOpen, true)) {
            this->OpenChanged.Raise(true);
        }
    }

private:
    bool _isOpen = false;
};

/// Runs the action now if the thing is open, and otherwise once, when it opens.
template <class Action, class... Subject>
Engine::Subscription WhenOpen(const Zelt::Common::IOpenable<Subject...>& openable, Action action) {
    if (openable.IsOpen()) {
        action();
        return {};
    }
    return openable.OpenChanged.Subscribe([action, isDone = false]() mutable {
        if (!std::exchange(isDone, true)) {
            action();
        }
    });
}

} // namespace Game::Interaction
