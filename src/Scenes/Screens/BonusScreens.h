#pragma once

namespace Engine {
class Object;
}

namespace Scenes {

struct Screens;

/// The card "Bonus" of the room window's administrator tab: triple experience for an ad or for gems.
void BuildAdministratorsBonus(const Screens& screens, Engine::Object& column);

} // namespace Scenes
