#pragma once

namespace Game::Tutorial {
class TutorialBeginner;
}

namespace Scenes {

struct MissionsParts;
struct RoomScreens;
struct Screens;

/// Mari has the player open the café, buy its first counter and its first tables, and look at the missions.
/// All of it lies below one object, "Tutorial/Beginner", which is gone afterwards.
Game::Tutorial::TutorialBeginner& BuildBeginnerTutorial(const Screens& screens, const RoomScreens& rooms,
                                                        const MissionsParts& missions);

} // namespace Scenes
