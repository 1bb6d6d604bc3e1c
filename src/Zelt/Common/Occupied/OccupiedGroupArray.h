#pragma once

#include "Engine/Core/Random.h"
#include "Zelt/Common/Capabilities.h"

#include <vector>

namespace Zelt::Common::Occupied {

/// A point that holds one occupant.
class IOccupied : public IOpenable<>, public IBusy {};

/// A fixed set of such points.
template <class T>
class OccupiedGroupArray {
public:
    explicit OccupiedGroupArray(std::vector<T*> collection) : _collection(std::move(collection)) {}

    auto begin() const { return _collection.begin(); }
    auto end() const { return _collection.end(); }

    /// The first busy point, or null.
    T* TryGetOccupiedPoint() const {
        for (T* point : _collection) {
            if (point->IsBusy()) {
                return point;
            }
        }
        return nullptr;
    }

    /// The first point that is open and not busy, going round from a random one; or null.
    T* TryGetRandomFreePoint() const {
        const int count = static_cast<int>(_collection.size());
        const int start = Engine::Random::Shared().Range(0, count);
        for (int step = 0; step < count; ++step) {
            T* point = _collection[(start + step) % count];
            if (point->IsOpen() && !point->IsBusy()) {
                return point;
            }
        }
        return nullptr;
    }

private:
    std::vector<T*> _collection;
};

} // namespace Zelt::Common::Occupied
