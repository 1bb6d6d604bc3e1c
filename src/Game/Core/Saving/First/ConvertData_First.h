#pragma once

#include "Game/Core/GameInfoStateData.h"

#include <string_view>

namespace Game::Core::Saving::First::ConvertData_First {

constexpr bool CanConvert(int version) {
    return version < Data::CurrentVersion;
}

/// Today's record for the JSON of a first-version save. Any other text is an Engine::Error.
Data::GameInfoStateData GetConvertedData(std::string_view data);

} // namespace Game::Core::Saving::First::ConvertData_First
