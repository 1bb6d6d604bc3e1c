#pragma once

#include "Game/Core/GameInfoStateData.h"

#include <optional>
#include <string_view>

/// Between a record and its stored text.
namespace Game::Core::Saving::SaveLoadDataConvertor {

/// The record that a text holds, converted if the first version of the game wrote it. Nothing for a text that is
/// empty, is not such a record, has a field of the wrong type, or has an amount that is not finite.
std::optional<Data::GameInfoStateData> TryGetData(std::string_view data, bool isEncrypted);

/// The same, with the starting record in place of nothing.
Data::GameInfoStateData GetData(std::string_view data, bool isEncrypted);

/// JSON on one line. A number that is not finite is an Engine::Error, so that it never replaces a good save.
std::string GetText(const Data::GameInfoStateData& record, bool isEncrypted);

} // namespace Game::Core::Saving::SaveLoadDataConvertor
