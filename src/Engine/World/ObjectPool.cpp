/*
 * Hands out objects by template and takes them back for reuse. Each object keeps its record in
 * _instances for good; whether SpawnedAt is set tells if it is out, and From tells which spares it
 * goes back to.
 */
#include "Engine/World/ObjectPool.h"

#include "Engine/Core/Error.h"
#include "Engine/Scene/Object.h"
#include "Engine/Timing/Clock.h"

#include <algorithm>

namespace Engine {

Object& ObjectPool::Spawn(const ObjectTemplate& from, Vector3 position, Quaternion rotation) {
    auto& spares = _spares[&from];
    if (spares.empty()) {
        Owner().Spawn(from.Name, [&](Object& made) {
            from.Build(made);
            // A new object goes through the spares like a returned one, so both are placed while
            // inactive and switched on last.
            made.SetActive(false);
            spares.push_back(&made);
        });
    }
    Object& instance = *spares.back();
    spares.pop_back();
    _instances[&instance] = {.From = &from, .SpawnedAt = Clock::Current().Seconds()};
    ++_spawnedCount;
    instance.SetPosition(position);
    instance.SetRotation(rotation);
    instance.SetActive(true);
    return instance;
}

void ObjectPool::Return(Object& instance) {
    const auto found = _instances.find(&instance);
    // Refusing a second return keeps an object from being listed twice as a spare and handed to
    // two users.
    if (found == _instances.end() || !found->second.SpawnedAt) {
        throw Error("\"{}\" is not out of the pool \"{}\"", instance.Path(), Owner().Path());
    }
    found->second.SpawnedAt.reset();
    _spares[found->second.From].push_back(&instance);
    ++_returnedCount;
    instance.SetActive(false);
}

double ObjectPool::OldestSeconds() const {
    const double now = Clock::Current().Seconds();
    double earliest = now;
    for (const auto& [object, instance] : _instances) {
        // Returned objects count as spawned now. At 50, with objects out since 42 and 47, the
        // result is 8.
        earliest = std::min(earliest, instance.SpawnedAt.value_or(now));
    }
    return now - earliest;
}

} // namespace Engine
