#pragma once

#include "Engine/Core/Color.h"

#include <span>
#include <string_view>
#include <vector>

namespace Engine {

/// One character of a text, with what the tags before it say.
struct Letter {
    char32_t Character = 0;
    /// As a share of the font size.
    float Advance = 0;
    /// Replaces the text's own colour.
    std::optional<Engine::Color> Color;
    float Alpha = 1;
};

/// A stretch of letters, without the spaces at which it was broken.
struct Line {
    std::size_t Begin = 0;
    std::size_t End = 0;
    /// As a share of the font size.
    float Width = 0;
};

/// Takes the first character off a UTF-8 text that is not empty. A malformed byte reads as U+FFFD.
char32_t TakeCharacter(std::string_view& text);

/// Reads UTF-8 with the tags <color=#RRGGBB>, </color> and <alpha=#AA>. Anything else is shown as it stands.
void ParseRichText(std::string_view text, std::vector<Letter>& letters);

/// Content's rule, stricter than the reader: a '<' before a letter or a slash starts one of those tags, and each
/// colour ends with a </color> before the next begins and before the text ends. What breaks it is an Error.
void CheckRichText(std::string_view text);

/// Breaks at every line feed, and after a space or a word's hyphen where a line would grow wider than `width`.
/// A word that is too wide stays whole.
void BreakLines(std::span<const Letter> letters, float width, std::vector<Line>& lines);

} // namespace Engine
