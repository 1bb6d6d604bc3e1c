#pragma once

#include "Engine/Core/SystemLanguage.h"

#include <array>

namespace Scenes {

struct Screens;

struct OfferedLanguage {
    Engine::SystemLanguage Language;
    /// Also that of its table in Localization/.
    const char* Name;
    /// In the language itself, whichever is in use.
    const char* OwnName;
};

/// The languages that the player can choose. Each needs its table.
const std::array<OfferedLanguage, 6>& OfferedLanguages();

/// The settings window, with the language window and the wait for a sign-in.
void BuildSettings(const Screens& screens);

} // namespace Scenes
