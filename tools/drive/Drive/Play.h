#pragma once

namespace Drive {

class Driver;

/// Plays as a sensible player would, by touches alone: follows the tutorial, collects what is due, buys by value for
/// money, and turns down every offer. It watches no ad and pays no real money. It takes over a started game in any
/// state, and when the time is up finishes what it is doing and closes the windows. It fails if the game keeps it from
/// something again and again.
void Play(Driver& game, double seconds);

} // namespace Drive
