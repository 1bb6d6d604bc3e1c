/*
 * Fills numbered placeholders and lists the ones a text uses. Both functions scan from the left
 * and take one digit per placeholder, but Format copies what it cannot fill, while PlaceholdersOf
 * throws at a stray brace.
 */
#include "Zelt/Localization/Format.h"

#include "Engine/Core/Error.h"

namespace Zelt::Localization {

std::string Format(std::string_view text, std::span<const std::string> values) {
    std::string result;
    while (!text.empty()) {
        const bool isPlaceholder = text.size() >= 3 && text[0] == '{' && text[2] == '}' && text[1] >= '0' &&
                                   text[1] <= '9' && text[1] - '0' < std::ssize(values);
        if (isPlaceholder) {
            result += values[text[1] - '0'];
            text.remove_prefix(3);
        } else {
            result += text.front();
            // One brace has been appended already, so a doubled one is removed whole. "{{0}}"
            // becomes "{0}" and value 0 is not looked up.
            text.remove_prefix(text.starts_with("{{") || text.starts_with("}}") ? 2 : 1);
        }
    }
    return result;
}

std::set<int> PlaceholdersOf(std::string_view text) {
    std::set<int> placeholders;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const std::string_view rest = text.substr(at);
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            // The loop adds one more step, so this passes both braces, and the 2 below passes all
            // three characters of "{0}".
            ++at;
        } else if (rest.size() >= 3 && rest[0] == '{' && rest[1] >= '0' && rest[1] <= '9' && rest[2] == '}') {
            placeholders.insert(rest[1] - '0');
            at += 2;
        } else if (rest[0] == '{' || rest[0] == '}') {
            throw Engine::Error(
                "the brace at \"{}\" is not a placeholder such as {{0}}; write {{{{ or }}}} for a brace",
                rest.substr(0, 8));
        }
    }
    return placeholders;
}

} // namespace Zelt::Localization
