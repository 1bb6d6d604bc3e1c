#pragma once

namespace Game::Tutorial {
class TutorialBeginner;
}

namespace Scenes {

struct Screens;

/// The ad networks, the overlay that waits for them, and the card and the strip that stand in for their ads.
void BuildAds(const Screens& screens, const Game::Tutorial::TutorialBeginner& tutorial);

} // namespace Scenes
