#include "Scenes/Scenes.h"

#include "Engine/Scene/Stage.h"

namespace Scenes {

void Launch() {
    auto& stage = Engine::Stage::Current();
    stage.SetScenes({BuildStartScene, BuildGameScene});
    stage.Load(StartSceneIndex);
}

} // namespace Scenes
