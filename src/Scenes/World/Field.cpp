#include "Scenes/World/Field.h"

#include "Scenes/World/Income.h"
#include "Scenes/World/Looks.h"

namespace Scenes::World {

Field BuildField(Engine::Object& root, const FloorPlan& plan, StartUpSteps& steps) {
    Mall mall = BuildMall(root, plan, steps);
    for (const BuiltRoom& room : mall.Rooms) {
        AddLooks(room, 1200);
    }
    auto& subsidy = BuildIncome(mall, steps);
    return {std::move(mall), BuildCamera(root, plan.Site.Camera, steps), subsidy};
}

} // namespace Scenes::World
