#pragma once

#include "Zelt/Initialization/Initializer.h"

#include <map>

namespace Scenes {

/// The stages of the game scene's first frame, in the order they run.
enum class Immediate {
    FrameRate,
    /// The scene's rooms are bound to their states.
    World,
    /// So are the vending machines, the rubbish bins and the delivery cars.
    Collections,
    Visitors,
    Camera,
    Displays,
    Income
};

/// The stages that follow over the next frames, in the order they run.
enum class Deferred { Windows, Checkers, Automation, Offers, Tutorial };

/// Collects the game scene's start-up steps from its builders, so that the order they run in does not depend on the
/// order of building. Within a stage, steps run as they were added.
class StartUpSteps {
public:
    void Add(Immediate stage, Zelt::Initialization::IInitiation& step) { _immediate.emplace(stage, &step); }
    void Add(Deferred stage, Zelt::Initialization::IThreadInitiation& step) { _deferred.emplace(stage, &step); }

    Zelt::Initialization::Initializer::Setup InOrder() const;

private:
    std::multimap<Immediate, Zelt::Initialization::IInitiation*> _immediate;
    std::multimap<Deferred, Zelt::Initialization::IThreadInitiation*> _deferred;
};

} // namespace Scenes
