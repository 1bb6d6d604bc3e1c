#pragma once

namespace Engine {
class Object;
}

namespace Scenes {

/// The title screen. Its street goes with the start scene; its title stays until the game scene is ready.
void BuildStartScreen(Engine::Object& root);

} // namespace Scenes
