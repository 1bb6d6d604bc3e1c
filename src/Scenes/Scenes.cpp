/*
 * Checks the content before it touches the stage, so bad content leaves no scene registered.
 */
#include "Scenes/Scenes.h"

#include "Engine/Scene/Stage.h"
#include "Scenes/ContentCheck.h"

namespace Scenes {

void Launch() {
    CheckContent();
    auto& stage = Engine::Stage::Current();
    stage.SetScenes({BuildStartScene, BuildGameScene});
    stage.Load(StartSceneIndex);
}

} // namespace Scenes
