/*
 * Ties a service place's events to what the player sees: a coin burst on each Serviced, and an
 * animator flag that follows the timer.
 */
#include "Game/GameWorld/Service/ServicePlaceEffects.h"

#include "Engine/World/Animator.h"
#include "Game/Particles/MoneyParticle.h"

namespace Game {

void ServicePlaceMoneyParticleActivator::OnCreate() {
    ListenForLife(_setup.ServicePlace.Serviced, [this] { _setup.MoneyParticle.Play(); });
}

void ServicePlaceStaff::OnCreate() {
    const auto& timer = _setup.ServicePlace.Timer();
    const auto refresh = [this, &timer] { _setup.Animator.SetBool("IsWork", timer.IsActive()); };
    ListenForLife(timer.Started, refresh);
    ListenForLife(timer.Stopped, refresh);
    // Covers a service already running, whose Started came before the subscription.
    refresh();
}

} // namespace Game
