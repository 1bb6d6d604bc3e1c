#pragma once

#include "Engine/Core/Error.h"

#include <algorithm>
#include <string_view>
#include <vector>

// Helpers for lists of assets and of saved records, which are matched by their Id.

namespace Game::Data {

/// The first entry with this id, or null.
template <class T>
const T* FindById(const std::vector<T>& entries, int id) {
    const auto found = std::find_if(entries.begin(), entries.end(), [id](const T& entry) { return entry.Id == id; });
    return found != entries.end() ? &*found : nullptr;
}

/// The first saved record with this id. Without one an empty record, from which an object starts as configured.
template <class T>
const T& SavedOrEmpty(const std::vector<T>& records, int id) {
    static const T empty{};
    const T* found = FindById(records, id);
    return found != nullptr ? *found : empty;
}

/// What each state of a collection saves, in the collection's order.
template <class Collection>
auto RecordsOf(const Collection& states) {
    std::vector<decltype(states.begin()->GetStateData())> records;
    records.reserve(states.Count());
    for (const auto& state : states) {
        records.push_back(state.GetStateData());
    }
    return records;
}

/// Refuses an asset with this message unless the rule holds.
inline void Require(bool holds, std::string_view message) {
    if (!holds) {
        throw Engine::Error("{}", message);
    }
}

/// `list` names the key or the folder for the message.
template <class T>
void RequireOwnIds(const std::vector<T>& entries, std::string_view list) {
    for (const T& entry : entries) {
        if (FindById(entries, entry.Id) != &entry) {
            throw Engine::Error("{}: Id {} is used twice", list, entry.Id);
        }
    }
}

template <class T>
std::vector<const T*> InIdOrder(const std::vector<T>& assets) {
    std::vector<const T*> ordered;
    for (const T& asset : assets) {
        const auto later = std::find_if(ordered.begin(), ordered.end(), [&](const T* it) { return it->Id > asset.Id; });
        ordered.insert(later, &asset);
    }
    return ordered;
}

} // namespace Game::Data
