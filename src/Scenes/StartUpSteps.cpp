/*
 * Flattens two multimaps into the initializer's lists: ascending stage gives the order, and equal
 * stages keep their order of adding.
 */
#include "Scenes/StartUpSteps.h"

namespace Scenes {

Zelt::Initialization::Initializer::Setup StartUpSteps::InOrder() const {
    Zelt::Initialization::Initializer::Setup steps;
    for (const auto& [stage, step] : _immediate) {
        steps.Immediate.push_back(step);
    }
    for (const auto& [stage, step] : _deferred) {
        steps.Deferred.push_back(step);
    }
    return steps;
}

} // namespace Scenes
