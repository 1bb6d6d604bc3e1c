#pragma once

namespace Engine {
class Object;
}

namespace Scenes {

struct Screens;

/// The left side of the head-up display, with its windows: double profit, the offers of money and of instant
/// service, and the note of each subsidy.
void BuildBonuses(const Screens& screens);

/// The card "Bonus" of the room window's administrator tab: triple experience for an ad or for gems.
void BuildAdministratorsBonus(const Screens& screens, Engine::Object& column);

} // namespace Scenes
