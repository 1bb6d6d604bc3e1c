#pragma once

namespace Drive {

class Driver;

/// Taps, drags, pinches, back keys and pauses at random, several a second and with no regard for what is moving.
/// What it does follows from the run's seed and from how far the run has come.
void Monkey(Driver& game, double seconds);

} // namespace Drive
