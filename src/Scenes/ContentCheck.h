#pragma once

namespace Scenes {

/// Reads the content folder that the application was given, and checks all that its files name: models, icons,
/// colours, sounds, animations and their parts, the texts of every language with their tags, prices, and the floor
/// plan against the configurations, with every room within reach of the street and every spot where somebody stands
/// clear. Values are held to their sense as they are read, and models, rooms and figures to their triangle budgets.
/// Launch calls it before the first frame, and so does a tool that draws without launching, so that what stops one
/// stops all. What is wrong is an Engine::Error of one line that names the file below the content folder and the key.
void CheckContent();

} // namespace Scenes
