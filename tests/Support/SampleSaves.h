#pragma once

#include <string>
#include <string_view>

namespace Support {

/// The text of a file in tests/Fuzz/Seeds.
std::string SampleSave(std::string_view name);

} // namespace Support
