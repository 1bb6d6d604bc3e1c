#pragma once

namespace Scenes {

struct Screens;

/// The delivery cars' window, which opens from a head-up button and from a tap on the yard.
void BuildDeliveries(const Screens& screens);

} // namespace Scenes
