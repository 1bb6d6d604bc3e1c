#pragma once

#include "Engine/Core/Random.h"
#include "Engine/Scene/Object.h"

#include <type_traits>
#include <utility>
#include <vector>

namespace Zelt::Common::Extensions {

/// Every order is equally likely.
template <class T>
void Shuffle(std::vector<T>& items) {
    for (int i = static_cast<int>(items.size()) - 1; i > 0; --i) {
        std::swap(items[i], items[Engine::Random::Shared().Range(0, i + 1)]);
    }
}

/// T's empty value if there is nothing to pick.
template <class T>
T GetRandom(const std::vector<T>& items) {
    return items.empty() ? T{} : items[Engine::Random::Shared().Range(0, static_cast<int>(items.size()))];
}

template <class T>
void RemoveLast(std::vector<T>& items) {
    items.pop_back();
}

/// Destroys the scene objects, or those of the components, and empties the list.
template <class T>
void Destroy(std::vector<T*>& items) {
    for (T* item : items) {
        if constexpr (std::is_same_v<T, Engine::Object>) {
            item->Destroy();
        } else {
            item->Owner().Destroy();
        }
    }
    items.clear();
}

} // namespace Zelt::Common::Extensions
