/*
 * Holds one language table at a time in a map and answers lookups from it. OnAwake takes the
 * stored language, or one chosen from the device's, and hands it to SetLanguage. That loads the
 * table before it raises LanguageChanged, so listeners already read the new texts.
 */
#include "Zelt/Localization/Localization.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/Storage/Resources.h"
#include "Zelt/Common/ListHolder.h"

namespace Zelt::Localization {

namespace {

using Engine::SystemLanguage;
using Table = Common::ListHolder<ZeltLibrary::LocalizationSpace::NodeLocalization>;

constexpr auto KeyLanguage = "Language";

SystemLanguage DefaultLanguage(SystemLanguage device) {
    switch (device) {
    case SystemLanguage::Belarusian:
        return SystemLanguage::Russian;
    case SystemLanguage::German:
    case SystemLanguage::Indonesian:
    case SystemLanguage::Portuguese:
    case SystemLanguage::Russian:
    case SystemLanguage::Spanish:
        return device;
    default:
        return SystemLanguage::English;
    }
}

std::string TablePath(SystemLanguage language) {
    return fmt::format("Localization/{0}", Engine::LanguageName(language));
}

// Changes only A to Z, whatever the locale; the bytes of other letters stay as they are.
std::string LowerCase(std::string key) {
    for (char& letter : key) {
        if (letter >= 'A' && letter <= 'Z') {
            letter += 'a' - 'A';
        }
    }
    return key;
}

} // namespace

std::string Localization::GetValue(std::string_view key) const {
    if (key.empty()) {
        return {};
    }
    if (const auto found = _listLocalizationValues.find(key); found != _listLocalizationValues.end()) {
        return found->second;
    }
    Engine::Log::Warning("[Localization] Key Not Found: [{}]", key);
    return std::string(key);
}

void Localization::SetLanguage(SystemLanguage language) {
    _language = Engine::Resources::Current().Exists(TablePath(language)) ? language : SystemLanguage::English;
    LoadTable();
    LanguageChanged.Raise(*this);
    // Stores the language asked for, not the English fallback, so its table is looked for again at
    // the next start. Coming last, it is not reached if the table is broken and LoadTable throws.
    Engine::Preferences::Current().Set(KeyLanguage, static_cast<int>(language));
}

void Localization::OnAwake() {
    const auto stored = Engine::Preferences::Current().Get(KeyLanguage);
    SetLanguage(stored ? static_cast<SystemLanguage>(*stored)
                       : DefaultLanguage(Engine::Application::Current().DeviceLanguage()));
}

void Localization::LoadTable() {
    // try_emplace does not overwrite, so entries left from the previous language would be reported
    // as duplicates.
    _listLocalizationValues.clear();
    Engine::Resources::Current().Parse(TablePath(_language), [this](const Engine::JsonValue& json) {
        for (auto& [key, value] : Engine::FromJson<Table>(json).Values) {
            // Keys that differ only in case collide: "Play" and "play" both become "play", and the
            // second one throws.
            if (!_listLocalizationValues.try_emplace(LowerCase(key), std::move(value)).second) {
                throw Engine::Error("{}: the key is there twice", key);
            }
        }
    });
}

} // namespace Zelt::Localization
