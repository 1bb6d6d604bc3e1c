#pragma once

#include "Engine/Core/Event.h"

namespace Game {

namespace Visitors::Common {
class Visitor;
}
using Visitors::Common::Visitor;

// How visitors are handed from place to place. A handler may hand the visitor on at once, so these raises nest.
namespace Delegates {

/// The sender no longer holds the visitor, and the receiver must hand it on. The flag, isSelfLeave, is false when
/// the visitor was taken out or turned away, and true when its stay ended by itself.
using VisitorLeft = Engine::Event<Visitor&, bool>;

/// Whether a visitor that was handed over was taken in. If not, the receiver must route it on.
using VisitorEntered = Engine::Event<Visitor&, bool>;

} // namespace Delegates

} // namespace Game
