#pragma once

#include "Engine/Core/Event.h"

#include <string>

namespace Zelt::LocalizationSpace::Localized {

/// The text of a key in the current language, for texts that no component shows by itself.
/// It stays empty if it is made while there is no localization service.
class LocalizedValue {
public:
    explicit LocalizedValue(std::string key);

    const std::string& Value() const { return _value; }

    Engine::Event<> Changed;

private:
    std::string _key;
    std::string _value;
    Engine::Subscription _following;
};

} // namespace Zelt::LocalizationSpace::Localized
