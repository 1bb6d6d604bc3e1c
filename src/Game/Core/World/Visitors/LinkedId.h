#pragma once

#include "Zelt/Common/Capabilities.h"

namespace Game::Core::World::Visitors {

/// One side of the link between a room and a kind of visitor: the other's id, or 0.
class LinkedId final : public Zelt::Common::IBusy {
public:
    int Value() const { return _value; }
    bool IsBusy() const override { return _value != 0; }

    /// Raises BusyChanged only when the link comes or goes.
    void SetValue(int id) {
        const bool wasBusy = IsBusy();
        _value = id;
        if (IsBusy() != wasBusy) {
            BusyChanged.Raise(IsBusy());
        }
    }

    void Clear() { SetValue(0); }

private:
    int _value = 0;
};

} // namespace Game::Core::World::Visitors
