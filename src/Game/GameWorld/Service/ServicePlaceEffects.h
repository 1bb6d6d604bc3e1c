#pragma once

#include "Game/GameWorld/Service/ServicePlace.h"

namespace Engine {
class Animator;
}

namespace Game {

namespace Particles {
class MoneyParticle;
}

/// Plays a burst of coins for every visitor served.
class ServicePlaceMoneyParticleActivator final : public Engine::Component {
public:
    struct Setup {
        const GameWorld::Service::ServicePlace& ServicePlace;
        Particles::MoneyParticle& MoneyParticle;
    };
    explicit ServicePlaceMoneyParticleActivator(Setup setup) : _setup(setup) {}

private:
    void OnCreate() override;

    Setup _setup;
};

/// Has the member of staff work while a service runs.
class ServicePlaceStaff final : public Engine::Component {
public:
    struct Setup {
        GameWorld::Service::ServicePlace& ServicePlace;
        Engine::Animator& Animator;
    };
    explicit ServicePlaceStaff(Setup setup) : _setup(setup) {}

private:
    void OnCreate() override;

    Setup _setup;
};

} // namespace Game
