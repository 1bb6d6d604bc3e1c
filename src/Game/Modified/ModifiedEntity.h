#pragma once

#include "Engine/Scene/Component.h"

#include <string>
#include <vector>

namespace Engine {
class MeshView;
}

namespace Game::Modified {

namespace Data::Configs {

struct ModifiedEntityConfig {
    /// Model paths, one for each level from 1; at least one.
    std::vector<std::string> Meshes;

    /// Levels before the list have its first, and levels past it its last.
    const std::string& GetMeshByLevel(int level) const;
};

} // namespace Data::Configs

namespace Common {

/// Something whose look depends on a level.
class IModifiedEntity {
public:
    virtual ~IModifiedEntity() = default;
    virtual Engine::MeshView& MeshFilter() const = 0;
    virtual void SetLevel(int level) = 0;

    Engine::Event<> Changed;
};

class ModifiedEntity final : public Engine::Component, public IModifiedEntity {
public:
    struct Setup {
        Data::Configs::ModifiedEntityConfig Config;
        Engine::MeshView& MeshFilter;
    };
    explicit ModifiedEntity(Setup setup) : _setup(std::move(setup)) {}

    Engine::MeshView& MeshFilter() const override { return _setup.MeshFilter; }
    /// The previous mesh is only let go of: others may be showing it.
    void SetLevel(int level) override;

private:
    Setup _setup;
};

} // namespace Common

} // namespace Game::Modified
