#pragma once

namespace Scenes {

/// Reads the content folder that the application was given, and checks all that its files name: models, icons,
/// colours, sounds, animations, the texts of every language, prices, and the floor plan against the configurations,
/// with every room within reach of the street. Launch calls it before the first frame, and so does a tool that draws
/// without launching, so that what stops one stops all. What is wrong is an Engine::Error of one line that names the
/// file below the content folder and the key.
void CheckContent();

} // namespace Scenes
