#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {

/// How to make any number of like objects.
struct ObjectTemplate {
    std::string Name;
    std::function<void(Object&)> Build;
};

/// Keeps the objects that it has made as children of its own, and hands them out again.
class ObjectPool final : public Component {
public:
    /// An active instance at that place in the world: one that was returned, as it was left, or else a new one.
    /// A template is known by its address.
    Object& Spawn(const ObjectTemplate& from, Vector3 position, Quaternion rotation = NoRotation);
    /// Switches the instance off until it is needed again. Throws unless this pool has it out.
    void Return(Object& instance);

    int SpawnedCount() const { return _spawnedCount; }
    int ReturnedCount() const { return _returnedCount; }
    /// The longest that any instance has been out, in frame time; 0 if none is.
    double OldestSeconds() const;

private:
    struct Instance {
        const ObjectTemplate* From = nullptr;
        std::optional<double> SpawnedAt;
    };

    std::unordered_map<const Object*, Instance> _instances;
    std::unordered_map<const ObjectTemplate*, std::vector<Object*>> _spares;
    int _spawnedCount = 0;
    int _returnedCount = 0;
};

} // namespace Engine
