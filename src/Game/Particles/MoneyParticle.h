/*
 * Plays a particle system whenever a selectable raises Selected: MoneyParticleSelectable listens
 * and calls MoneyParticle, which starts the system.
 */
#pragma once

#include "Engine/World/Particles.h"
#include "Zelt/Common/Capabilities.h"

namespace Game::Particles {

/// A burst of coins where money is earned.
class MoneyParticle final : public Engine::Component {
public:
    struct Setup {
        // Held by reference, so the system has to outlive the component.
        Engine::ParticleSystem& Particle;
    };
    explicit MoneyParticle(Setup setup) : _particle(setup.Particle) {}

    void Play() { _particle.Play(); }

private:
    Engine::ParticleSystem& _particle;
};

/// Plays the burst at every tap.
class MoneyParticleSelectable final : public Engine::Component {
public:
    struct Setup {
        Particles::MoneyParticle& MoneyParticle;
        const Zelt::Common::ISelectable& Selectable;
    };
    explicit MoneyParticleSelectable(Setup setup) : _setup(setup) {}

private:
    void OnEnable() override {
        // Listening lasts only while the component is enabled; taps at other times play nothing.
        ListenWhileEnabled(_setup.Selectable.Selected, [this] { _setup.MoneyParticle.Play(); });
    }

    Setup _setup;
};

} // namespace Game::Particles
