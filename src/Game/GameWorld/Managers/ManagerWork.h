#pragma once

#include "Engine/Scene/Component.h"
#include "Zelt/Initialization/Initiation.h"
#include "Zelt/Time/Timer/ProgressTimer.h"

namespace Game::Particles {
class MoneyParticle;
}

namespace Game::GameWorld::Managers {

/// The office earns a tenth of a minute's profit at regular intervals, whether or not a manager is owned.
class ManagerWork final : public Engine::Component,
                          public Zelt::Initialization::IInitiation,
                          public Zelt::Time::Timer::ITemporary {
public:
    struct Setup {
        Particles::MoneyParticle& MoneyParticle;
        /// In seconds of frame time.
        float Time = 30;
    };
    explicit ManagerWork(Setup setup) : _setup(setup) {}

    void Init() override;
    Zelt::Time::Timer::ITimer& Timer() override { return _timer; }

private:
    void Pay();

    Setup _setup;
    Zelt::Time::Timer::ProgressTimer _timer;
};

} // namespace Game::GameWorld::Managers
