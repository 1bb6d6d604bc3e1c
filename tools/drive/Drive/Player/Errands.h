#pragma once

#include <span>
#include <string_view>

namespace Drive::Player {

class Hands;

/// One of the things that a player sees to, again and again.
struct Errand {
    /// Completes "The player cannot...".
    std::string_view Name;
    /// Does one piece of it, starting from any window. False if there is nothing to do.
    bool (*Step)(Hands& hands);
    /// How long the player leaves it alone afterwards.
    double RestSeconds = 0;
};

/// Collecting comes before spending.
std::span<const Errand> Errands();

} // namespace Drive::Player
