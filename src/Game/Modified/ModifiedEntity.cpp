/*
 * Puts the model that belongs to a level on an entity's mesh view.
 */
#include "Game/Modified/ModifiedEntity.h"

#include "Engine/Drawing/MeshView.h"

#include <algorithm>

namespace Game::Modified {

const std::string& Data::Configs::ModifiedEntityConfig::GetMeshByLevel(int level) const {
    // With three meshes, level 0 gives index 0 and level 5 gives index 2.
    return Meshes[std::clamp(level, 1, static_cast<int>(Meshes.size())) - 1];
}

void Common::ModifiedEntity::SetLevel(int level) {
    _setup.MeshFilter.SetModel(_setup.Config.GetMeshByLevel(level));
    Changed.Raise();
}

} // namespace Game::Modified
