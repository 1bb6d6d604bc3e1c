#pragma once

#include <optional>
#include <string_view>

namespace Engine {

/// The numbers are stored in saves and preferences: never reorder these.
enum class SystemLanguage : int {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified,
    ChineseTraditional,
    Hindi,
    Unknown
};

/// The English name, as in the enumeration; "Unknown" for a number that names no language.
std::string_view LanguageName(SystemLanguage language);

std::optional<SystemLanguage> LanguageNamed(std::string_view name);

/// The language of a locale such as "pt_BR.UTF-8", or Unknown.
SystemLanguage LanguageOfLocale(std::string_view locale);

} // namespace Engine
