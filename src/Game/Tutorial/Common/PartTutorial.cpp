/*
 * Runs the parts one after another, passing over those already completed.
 */
#include "Game/Tutorial/Common/PartTutorial.h"

namespace Game::Tutorial::Common {

void SequenceTutorial::RunFrom(std::size_t index) {
    _awaitingPart.Silence();
    for (; index < _parts.size(); ++index) {
        PartTutorial& part = *_parts[index];
        part.Init(*_gameInfo);
        if (!part.IsCompleted()) {
            // Subscribed before the start, because an instant part completes within StartTutorial
            // and re-enters RunFrom from there.
            _awaitingPart = part.Completed.Subscribe([this, index] { RunFrom(index + 1); });
            part.StartTutorial();
            return;
        }
    }
    FinishTutorial();
}

} // namespace Game::Tutorial::Common
