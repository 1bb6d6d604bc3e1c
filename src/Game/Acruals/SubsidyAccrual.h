#pragma once

#include "Engine/Scene/Component.h"
#include "Zelt/Initialization/Initiation.h"

namespace Game::GameWorld::Fillable {
class AutoCollect;
}

namespace Game {

/// A source of money that the interface announces.
class ProfitAccrual : public Engine::Component {
public:
    /// Carries the amount that was paid.
    Engine::Event<double> Accrued;
};

namespace Acruals {

/// At every full and half hour of the game's clock, pays for the rooms that earn by the minute and for what the
/// caretaker has emptied. A total below the minimum is not paid, though the machines and bins are empty by then.
class SubsidyAccrual final : public ProfitAccrual, public Zelt::Initialization::IThreadInitiation {
public:
    struct Setup {
        GameWorld::Fillable::AutoCollect& AutoCollectVendingMachines;
        GameWorld::Fillable::AutoCollect& AutoCollectRubbishBins;
    };
    explicit SubsidyAccrual(Setup setup) : _setup(setup) {}

    void Init() override;

private:
    void Pay();

    Setup _setup;
};

} // namespace Acruals

} // namespace Game
