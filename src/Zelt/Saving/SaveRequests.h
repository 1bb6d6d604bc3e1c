#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Statics.h"

namespace Zelt::Saving {

/// Asks for the game to be saved soon, without waiting for the next autosave. Raised once something that was paid for,
/// or watched an ad for, has been granted, so that a crash a moment later cannot take it back.
class SaveRequests {
public:
    static void Request() { Engine::Static<SaveRequests>()._requested.Raise(); }
    static const Engine::Event<>& Requested() { return Engine::Static<SaveRequests>()._requested; }

private:
    Engine::Event<> _requested;
};

} // namespace Zelt::Saving
