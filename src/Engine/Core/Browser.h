#pragma once

#include "Engine/Core/Event.h"

#include <string>

namespace Engine {

/// The way out to the player's web browser.
struct Browser {
    static Browser& Current();

    /// An empty address opens nothing. One that is not a plain http or https address is refused with a warning.
    void Open(const std::string& address);

    /// The host listens, and opens the address.
    Event<const std::string&> Opening;
};

} // namespace Engine
