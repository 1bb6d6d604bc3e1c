#pragma once

namespace Engine {
class Object;
}

namespace Scenes {

inline constexpr int StartSceneIndex = 0;
inline constexpr int GameSceneIndex = 1;

/// For the host, once the application exists: registers the two scenes and loads the first. From then on the game
/// only needs frames. Content that cannot be used is an Engine::Error, here or from a later frame.
void Launch();

/// The services that last for the whole run, and the start screen.
void BuildStartScene(Engine::Object& root);

/// Those of the services that it takes to load the game's state, run it and save it.
void AddGameState(Engine::Object& services);

/// The mall and its screens. The game's state has been loaded by the time this is built.
void BuildGameScene(Engine::Object& root);

} // namespace Scenes
