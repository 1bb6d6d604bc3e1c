#pragma once

#include <initializer_list>
#include <set>
#include <span>
#include <string>
#include <string_view>

namespace Zelt::Localization {

/// Puts the values in place of {0} to {9}; a doubled brace stands for one. A placeholder without a value stays as it
/// is, so a mistake in a language table shows but stops nothing.
std::string Format(std::string_view text, std::span<const std::string> values);

/// The numbers of the placeholders that a text uses, from 0 to 9. A brace that is neither doubled nor part of a
/// placeholder is an Engine::Error.
std::set<int> PlaceholdersOf(std::string_view text);

inline std::string Format(std::string_view text, std::initializer_list<std::string> values) {
    return Format(text, std::span(values));
}

} // namespace Zelt::Localization
