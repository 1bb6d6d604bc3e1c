#pragma once

#include "Engine/Core/SystemLanguage.h"
#include "Engine/Storage/Record.h"
#include "Zelt/Common/Singleton.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace ZeltLibrary::LocalizationSpace {

class ILocalization {
public:
    virtual ~ILocalization() = default;
    /// Keys are lower case. An empty key gives an empty text; an unknown one is logged and given back.
    virtual std::string GetValue(std::string_view key) const = 0;

    Engine::Event<ILocalization&> LanguageChanged;
};

/// One entry of a language table.
struct NodeLocalization {
    std::string Key;
    std::string Value;
};
BOOST_DESCRIBE_STRUCT(NodeLocalization, (), (Key, Value))

} // namespace ZeltLibrary::LocalizationSpace

namespace Zelt::Localization {

/// Holds the texts of the player's language: the device's at the first start, and from then on the one last asked for.
class Localization final : public Common::SingletonBehaviour<Localization>,
                           public ZeltLibrary::LocalizationSpace::ILocalization {
public:
    std::string GetValue(std::string_view key) const override;

    /// The language whose table is loaded.
    Engine::SystemLanguage Language() const { return _language; }
    /// Falls back to English if there is no such table. A broken table is an Error.
    void SetLanguage(Engine::SystemLanguage language);

private:
    void OnAwake() override;
    void LoadTable();

    std::map<std::string, std::string, std::less<>> _listLocalizationValues;
    Engine::SystemLanguage _language = Engine::SystemLanguage::English;
};

} // namespace Zelt::Localization
