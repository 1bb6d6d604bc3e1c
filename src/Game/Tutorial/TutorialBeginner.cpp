/*
 * Waits for start-up to finish, then either starts the sequence or goes straight to its end. Both
 * ways lead through FinishTutorial, which therefore must not rely on StartTutorial having run.
 */
#include "Game/Tutorial/TutorialBeginner.h"

#include "Game/Core/GameInfo.h"
#include "Game/Core/World/WorldState.h"
#include "Zelt/Initialization/Initializer.h"
#include "Zelt/Switches/State.h"

namespace Game::Tutorial {

void TutorialBeginner::Init() {
    Init(Core::GameInfo::Instance());
    ListenOnce(Zelt::Initialization::Initializer::Initialized(), [this] {
        if (IsCompleted()) {
            FinishTutorial();
        } else {
            StartTutorial();
        }
    });
}

bool TutorialBeginner::IsCompleted() const {
    return !Owner().IsActive() || GameInfo().TutorialInfo().IsTutorialCompleted();
}

void TutorialBeginner::StartTutorial() {
    for (const auto& [target, isOn] : _switches) {
        target.SetState(isOn);
    }
    SequenceTutorial::StartTutorial();
}

void TutorialBeginner::FinishTutorial() {
    GameInfo().World().WorldTime.Start();
    GameInfo().TutorialInfo().SetComplete();
    Ended.Raise();
    // Set here even if the tutorial was skipped, so the switches end up the same either way.
    for (const auto& [target, isOn] : _switches) {
        target.SetState(!isOn);
    }
    // Comes last, as the steps above still use this object's members.
    Owner().Destroy();
}

} // namespace Game::Tutorial
