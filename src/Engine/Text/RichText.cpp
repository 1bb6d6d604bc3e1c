/*
 * Reads tagged UTF-8 into letters and breaks these into lines. ParseRichText keeps one running
 * style, which TakeTag changes and each character from TakeCharacter copies. CheckRichText tests
 * content with the same TakeTag, so both agree on what a tag is. BreakLines yields index ranges
 * into the letters, which must therefore outlive the use of the lines.
 */
#include "Engine/Text/RichText.h"

#include "Engine/Core/Error.h"
#include "Engine/Text/Font.h"

#include <algorithm>
#include <bit>
#include <cctype>

namespace Engine {

namespace {

/// Takes the tag that the text begins with and applies it to the style; false if there is none.
bool TakeTag(std::string_view& text, Letter& style) {
    // Where this returns false the text is untouched, and ParseRichText goes on to read the '<' as
    // an ordinary character.
    const std::size_t end = text.starts_with('<') ? text.find('>') : std::string_view::npos;
    if (end == std::string_view::npos) {
        return false;
    }
    const std::string_view tag = text.substr(1, end - 1);
    // Without a '=' the position wraps round to 0 and the value is the whole tag, which is then
    // not used.
    const std::string_view value = tag.substr(tag.find('=') + 1);
    if (tag == "/color") {
        style.Color.reset();
    } else if (const auto color = tag.starts_with("color=") ? Color::Parse(value) : std::nullopt) {
        style.Color = color;
    } else if (const auto alpha = tag.starts_with("alpha=#") && value.size() == 3
                                      ? Color::Parse(std::string(value) + "0000")
                                      : std::nullopt) {
        // For <alpha=#80> the colour parsed is #800000, whose red is the alpha. It holds until the
        // next alpha tag, as </color> resets only the colour.
        style.Alpha = alpha->R;
    } else {
        return false;
    }
    text.remove_prefix(end + 1);
    return true;
}

} // namespace

char32_t TakeCharacter(std::string_view& text) {
    constexpr char32_t replacement = 0xFFFD;
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading ones of the first byte give the length of the sequence: none for ASCII, two for
    // 0xC3.
    const int length = std::countl_one(lead);
    if (length == 0) {
        return lead;
    }
    // A single leading one marks a continuation byte, which cannot come first. Just this byte has
    // been taken, so reading goes on at the next.
    if (length == 1 || length > 4) {
        return replacement;
    }
    // Keeps the payload bits of the lead: C3 A9 gives 3, then 3 * 64 + 0x29 = 0xE9.
    char32_t character = lead & (0x7FU >> length);
    for (int i = 1; i < length; ++i) {
        if (text.empty() || std::countl_one(static_cast<unsigned char>(text.front())) != 1) {
            // The byte that broke the sequence stays in the text: C3 41 reads as U+FFFD and then
            // 'A'.
            return replacement;
        }
        character = character << 6U | (static_cast<unsigned char>(text.front()) & 0x3FU);
        text.remove_prefix(1);
    }
    return character;
}

void ParseRichText(std::string_view text, std::vector<Letter>& letters) {
    Font& font = Font::Current();
    letters.clear();
    Letter letter;
    while (!text.empty()) {
        if (!TakeTag(text, letter)) {
            letter.Character = TakeCharacter(text);
            letter.Advance = letter.Character == '\n' ? 0 : font.Advance(letter.Character);
            letters.push_back(letter);
        }
    }
}

void CheckRichText(std::string_view text) {
    bool isColoured = false;
    for (std::size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1)) {
        const std::string_view rest = text.substr(at);
        // Lets "<3" and "a < b" pass as plain text, while "<b>" must be a known tag.
        const bool isTag =
            rest.size() > 1 && (std::isalpha(static_cast<unsigned char>(rest[1])) != 0 || rest[1] == '/');
        if (!isTag) {
            continue;
        }
        std::string_view after = rest;
        Letter style;
        if (!TakeTag(after, style)) {
            throw Error("{}: not one of the tags <color=#RRGGBB>, </color> and <alpha=#AA>",
                        rest.substr(0, std::min(rest.find('>'), rest.size() - 1) + 1));
        }
        const std::string_view tag = rest.substr(0, rest.size() - after.size());
        if (tag == "</color>") {
            if (!isColoured) {
                throw Error("{}: no colour is open to close", tag);
            }
            isColoured = false;
        } else if (tag.starts_with("<color=")) {
            if (isColoured) {
                throw Error("{}: the colour before it has no </color>", tag);
            }
            isColoured = true;
        }
    }
    if (isColoured) {
        throw Error("the text ends in a colour; it needs a </color>");
    }
}

void BreakLines(std::span<const Letter> letters, float width, std::vector<Line>& lines) {
    // There is at least one line, even for an empty text.
    lines.assign(1, {});
    float gap = 0;
    for (std::size_t next = 0; next < letters.size();) {
        if (letters[next].Character == '\n') {
            ++next;
            lines.push_back({next, next});
            gap = 0;
            continue;
        }
        if (letters[next].Character == ' ') {
            // The width of spaces is held back until a word follows on the same line, so spaces at
            // a break or at the end count for nothing.
            gap += letters[next++].Advance;
            continue;
        }
        Line word{next, next};
        for (bool isWhole = false; !isWhole;) {
            const Letter& letter = letters[word.End++];
            word.Width += letter.Advance;
            // "well-known" may break after its hyphen, but a hyphen that begins a word does not
            // end it, so "-5" stays whole.
            isWhole = word.End == letters.size() || letters[word.End].Character == ' ' ||
                      letters[word.End].Character == '\n' || (letter.Character == '-' && word.End > word.Begin + 1);
        }
        Line& line = lines.back();
        // A line without a word takes the next one however wide it is. At width 10, a line of 6
        // with a gap of 0.3 and a word of 4 breaks.
        if (line.End > line.Begin && line.Width + gap + word.Width > width) {
            lines.push_back(word);
        } else {
            line.End = word.End;
            line.Width += gap + word.Width;
        }
        gap = 0;
        next = word.End;
    }
}

} // namespace Engine
