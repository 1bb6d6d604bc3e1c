#pragma once

#include "Game/Data/Assets.h"
#include "Zelt/ItemCollection.h"

namespace Game::Data {

/// One state for each asset, built from the first saved record with the asset's id.
/// Records that match no asset are dropped.
template <class State>
class ConfiguredCollection : public Zelt::ItemCollection<State> {
protected:
    /// `configs` holds the assets, or pointers to them, in the collection's order. They outlive it.
    template <class Record, class Config>
    ConfiguredCollection(const std::vector<Record>& saved, const std::vector<Config>& configs) {
        for (const Config& config : configs) {
            if constexpr (std::is_pointer_v<Config>) {
                this->AddItem(config->Id, SavedOrEmpty(saved, config->Id), *config);
            } else {
                this->AddItem(config.Id, SavedOrEmpty(saved, config.Id), config);
            }
        }
    }

    auto Records() const { return RecordsOf(*this); }
};

} // namespace Game::Data
