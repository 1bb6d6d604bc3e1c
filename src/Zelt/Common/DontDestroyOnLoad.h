#pragma once

#include "Engine/Scene/Stage.h"

namespace Zelt::Common {

/// Keeps its object, with all below it, alive across a change of scene.
class DontDestroyOnLoad final : public Engine::Component {
    void OnCreate() override { Engine::Stage::Current().KeepAcrossScenes(Owner()); }
};

} // namespace Zelt::Common
