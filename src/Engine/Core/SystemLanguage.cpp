/*
 * Translates between language numbers, English names and locale codes through one table. A row's
 * position is its enumeration value, so a search turns the row it finds straight into a language.
 */
#include "Engine/Core/SystemLanguage.h"

#include <algorithm>
#include <array>

namespace Engine {

namespace {

struct Language {
    std::string_view Name;
    std::string_view Code;
};

// Rows must follow the enumeration's order. Where a code repeats, the first row wins: "zh" gives
// Chinese, never ChineseSimplified or ChineseTraditional.
constexpr auto Languages = std::to_array<Language>({
    {"Afrikaans", "af"},
    {"Arabic", "ar"},
    {"Basque", "eu"},
    {"Belarusian", "be"},
    {"Bulgarian", "bg"},
    {"Catalan", "ca"},
    {"Chinese", "zh"},
    {"Czech", "cs"},
    {"Danish", "da"},
    {"Dutch", "nl"},
    {"English", "en"},
    {"Estonian", "et"},
    {"Faroese", "fo"},
    {"Finnish", "fi"},
    {"French", "fr"},
    {"German", "de"},
    {"Greek", "el"},
    {"Hebrew", "he"},
    {"Hungarian", "hu"},
    {"Icelandic", "is"},
    {"Indonesian", "id"},
    {"Italian", "it"},
    {"Japanese", "ja"},
    {"Korean", "ko"},
    {"Latvian", "lv"},
    {"Lithuanian", "lt"},
    {"Norwegian", "nb"},
    {"Polish", "pl"},
    {"Portuguese", "pt"},
    {"Romanian", "ro"},
    {"Russian", "ru"},
    {"SerboCroatian", "hr"},
    {"Slovak", "sk"},
    {"Slovenian", "sl"},
    {"Spanish", "es"},
    {"Swedish", "sv"},
    {"Thai", "th"},
    {"Turkish", "tr"},
    {"Ukrainian", "uk"},
    {"Vietnamese", "vi"},
    {"ChineseSimplified", "zh"},
    {"ChineseTraditional", "zh"},
    {"Hindi", "hi"},
    {"Unknown", ""},
});
// Catches a missing or surplus row, but not two that are swapped.
static_assert(Languages.size() == static_cast<std::size_t>(SystemLanguage::Unknown) + 1);

// Searches the column that the member pointer selects, for an exact match including case.
std::optional<SystemLanguage> Find(std::string_view Language::*field, std::string_view text) {
    const auto* found = std::ranges::find(Languages, text, field);
    if (found == Languages.end()) {
        return std::nullopt;
    }
    return static_cast<SystemLanguage>(found - Languages.begin());
}

} // namespace

std::string_view LanguageName(SystemLanguage language) {
    // A negative number turns into a huge one in the cast, so it too is clamped to the last row,
    // Unknown.
    return Languages[std::min(static_cast<std::size_t>(language), Languages.size() - 1)].Name;
}

std::optional<SystemLanguage> LanguageNamed(std::string_view name) {
    return Find(&Language::Name, name);
}

SystemLanguage LanguageOfLocale(std::string_view locale) {
    // "pt_BR.UTF-8" is cut at the underscore to "pt". Without a separator the whole text is looked
    // up, so "fr" works as well.
    return Find(&Language::Code, locale.substr(0, locale.find_first_of("_-.@"))).value_or(SystemLanguage::Unknown);
}

} // namespace Engine
