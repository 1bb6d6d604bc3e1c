#pragma once

namespace Engine {
class Button;
class Object;
} // namespace Engine
namespace Game::Tutorial {
class Hand;
namespace Dialog {
class BigDialog;
}
} // namespace Game::Tutorial

namespace Scenes {

class StartUpSteps;

/// What the tutorial's steps show.
struct TutorialScreen {
    Game::Tutorial::Dialog::BigDialog& Dialog;
    Game::Tutorial::Hand& Hand;
    /// For the buttons along the bottom edge.
    Game::Tutorial::Hand& HandFromAbove;
    /// In the very middle of the screen, for whatever the camera looks at. It starts inactive.
    Engine::Button& Area;
    Game::Tutorial::Hand& AreaHand;
};

/// For as long as the root exists, a touch reaches only the dialog or what a hand points at.
TutorialScreen BuildTutorialScreen(Engine::Object& root, StartUpSteps& steps);

} // namespace Scenes
