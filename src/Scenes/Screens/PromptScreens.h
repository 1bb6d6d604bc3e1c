#pragma once

namespace Scenes {

struct Screens;

/// The dialogs that come by themselves: the earnings of the time away, and the invitation to rate the game.
void BuildPrompts(const Screens& screens);

} // namespace Scenes
