#include "Game/Core/GameInfo.h"
#include "Scenes/Scenes.h"
#include "Scenes/Screens/Screens.h"
#include "Scenes/StartUpSteps.h"
#include "Scenes/World/Field.h"

namespace Scenes {

void BuildGameScene(Engine::Object& root) {
    // First in the tree, so that the immediate steps have run before any other component is created.
    Engine::Object& startUp = root.AddChild("StartUp");
    StartUpSteps steps;

    const auto plan = World::FloorPlan::Load();
    plan.CheckAgainstConfigurations();
    const World::Field field = World::BuildField(root, plan, steps);
    BuildScreens(root, field, steps);

    auto& initializer = startUp.Add<Zelt::Initialization::Initializer>(steps.InOrder());
    startUp.Add<Game::Core::GameInfoInitializer>({.Initializer = initializer});
}

} // namespace Scenes
