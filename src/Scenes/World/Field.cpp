/*
 * Builds the mall first, because the income is built on it, and returns it with the camera and
 * subsidy.
 */
#include "Scenes/World/Field.h"

#include "Scenes/World/Income.h"

namespace Scenes::World {

Field BuildField(Engine::Object& root, const FloorPlan& plan, StartUpSteps& steps) {
    Mall mall = BuildMall(root, plan, steps);
    auto& subsidy = BuildIncome(mall, steps);
    return {std::move(mall), BuildCamera(root, plan.Site.Camera, steps), subsidy};
}

} // namespace Scenes::World
