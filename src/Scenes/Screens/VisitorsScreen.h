#pragma once

namespace Scenes {

struct Screens;

/// The list of visitor kinds behind its head-up button, the window of one kind, and the one that sells its stars.
void BuildVisitors(const Screens& screens);

} // namespace Scenes
