#include "Zelt/Localization/Format.h"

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
            text.remove_prefix(text.starts_with("{{") || text.starts_with("}}") ? 2 : 1);
        }
    }
    return result;
}

} // namespace Zelt::Localization
