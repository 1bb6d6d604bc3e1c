#pragma once

#include "Game/Core/World/WorldStateData.h"
#include "Game/Data/Configs.h"
#include "Zelt/Common/Progress/Progress.h"
#include "Zelt/ItemCollection.h"

namespace Game::Core::World {

/// How full one vending machine or rubbish bin is. The world fills it and pays for what is taken out.
class FillableState : Engine::Pinned {
public:
    FillableState(int id, int units, const Game::Data::Configs::FillableConfig& config)
        : Id(id), Config(config), Progress(units, config.Volume) {}

    void Clear(bool isSilent) {
        const int units = Progress.Current();
        Progress.Reset();
        if (!isSilent) {
            Cleared.Raise(units);
        }
    }

    /// That of its scene object.
    const int Id;
    const Game::Data::Configs::FillableConfig& Config;
    Zelt::Common::Progress::IntProgress Progress;
    /// Carries the units that it held.
    Engine::Event<int> Cleared;
};

/// All the machines, or all the bins: those that were saved and those that the scene has asked for since.
template <class Record>
class FillableStateCollection final : public Zelt::ItemCollection<FillableState> {
public:
    FillableStateCollection(const Record& data, const Game::Data::Configs::FillableConfig& config) : Config(config) {
        for (const auto& saved : data.Content) {
            if (TryGetItem(saved.Id) == nullptr) {
                AddItem(saved.Id, saved.Id, saved.Progress, config);
            }
        }
    }

    /// Never null: an id that is new gets an empty state.
    FillableState* GetItem(int id) override {
        FillableState* state = TryGetItem(id);
        return state != nullptr ? state : &AddItem(id, id, 0, Config);
    }

    Record GetStateData() const {
        Record data;
        for (const FillableState& state : *this) {
            data.Content.push_back({.Id = state.Id, .Progress = state.Progress.Current()});
        }
        return data;
    }

    const Game::Data::Configs::FillableConfig& Config;
};

namespace VendingMachines {
using VendingMachineState = FillableState;
using VendingMachineStateCollection = FillableStateCollection<VendingMachineStateCollectionData>;
} // namespace VendingMachines

namespace RubbishBin {
using RubbishBinState = FillableState;
using RubbishBinStateCollection = FillableStateCollection<RubbishBinStateCollectionData>;
} // namespace RubbishBin

} // namespace Game::Core::World
