#pragma once

#include "Engine/Scene/Object.h"
#include "Zelt/ItemCollection.h"

namespace Game::GameWorld {

/// The state that a scene object's id names. An id that the configuration lacks is an Error.
template <class State>
State& StateOf(const Zelt::ItemCollection<State>& states, int id, const Engine::Object& object) {
    State* state = states.TryGetItem(id);
    if (state == nullptr) {
        throw Engine::Error("\"{}\" has the id {}, which is not in the configuration", object.Path(), id);
    }
    return *state;
}

} // namespace Game::GameWorld
