#pragma once

#include "Zelt/Common/Singleton.h"

namespace Game::GameContainer {

/// Marks the object that holds the run's services, so that a second such object destroys itself.
class Container final : public Zelt::Common::SingletonBehaviour<Container> {};

} // namespace Game::GameContainer
