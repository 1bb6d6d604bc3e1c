#include "Drive/Tutorial.h"

#include "Game/Core/Saving/StartingSavedData.h"

namespace Drive {

Game::Core::Data::GameInfoStateData NewGameWithoutTutorial() {
    auto record = Game::Core::Saving::StartingSavedData::GetData();
    record.IsNew = false;
    record.SystemInfo.IsNew = false;
    record.TutorialInfo.IsTutorialCompleted = true;
    return record;
}

} // namespace Drive
