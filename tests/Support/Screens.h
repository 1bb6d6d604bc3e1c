#pragma once

#include <string>
#include <vector>

namespace Support {

/// The path and the text of everything shown that does not fit, lacks a glyph or still has a placeholder.
std::vector<std::string> UnfitTexts();

} // namespace Support
