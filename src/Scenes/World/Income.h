#pragma once

#include "Scenes/World/Mall.h"

namespace Game {
class ProfitAccrual;
}

namespace Scenes::World {

/// All that earns money besides the visitors: vending machines, rubbish bins, delivery cars, the office and the
/// subsidy, which is returned.
Game::ProfitAccrual& BuildIncome(const Mall& mall, StartUpSteps& steps);

} // namespace Scenes::World
