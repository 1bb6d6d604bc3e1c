#pragma once

namespace Scenes {

struct Screens;

/// The settings window, with the language window and the wait for a sign-in.
void BuildSettings(const Screens& screens);

} // namespace Scenes
