/*
 * Couples a side panel and a window to one recurring bonus. The base class does all the work, and
 * a subclass only names the bonus through Bonus.
 */
#pragma once

#include "Zelt/Initialization/Initiation.h"
#include "Zelt/UI/MovableSideUI.h"
#include "Zelt/UI/Windows/Window.h"

namespace Game::Purchasing::Bonuses {
class RecurringBonus;
}

namespace Game::Purchasing::UI {

/// Slides a side panel in when a bonus is on offer, and out when it has been taken or declined.
class BonusChecker : public Engine::Component, public Zelt::Initialization::IThreadInitiation {
public:
    struct Setup {
        // Held by reference, so the window, panel and button must outlive the checker.
        Zelt::UI::Windows::Window& BonusWindow;
        Zelt::UI::Movable::MovableSideUIAxisX& MovableSide;
        const Engine::Button& OpenBonusButton;
    };
    explicit BonusChecker(Setup setup) : _setup(setup) {}

    void Init() final;

private:
    // Looked up at each call instead of being stored, so it needs a live Purchases instance from
    // Init on.
    virtual const Bonuses::RecurringBonus& Bonus() const = 0;
    void OpenBonus() const;
    void AwaitOffer();
    Engine::Task<void> ShowWhenReady();

    Setup _setup;
    Engine::JobHandle _poll;
};

class MoneyBonusOfferChecker final : public BonusChecker {
public:
    using BonusChecker::BonusChecker;

private:
    const Bonuses::RecurringBonus& Bonus() const override;
};

class ServiceTimeBonusChecker final : public BonusChecker {
public:
    using BonusChecker::BonusChecker;

private:
    const Bonuses::RecurringBonus& Bonus() const override;
};

} // namespace Game::Purchasing::UI
