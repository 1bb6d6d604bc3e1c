/*
 * Looks a key up at construction and again at each change of language, raising Changed after every
 * lookup.
 */
#include "Zelt/Localization/LocalizedValue.h"

#include "Zelt/Localization/Localization.h"

namespace Zelt::LocalizationSpace::Localized {

LocalizedValue::LocalizedValue(std::string key) : _key(std::move(key)) {
    if (const auto* localization = Localization::Localization::TryInstance()) {
        // The first refresh runs inside the constructor, before anyone can subscribe to Changed,
        // so an owner has to read Value() once itself.
        const auto refresh = [this, localization] {
            _value = localization->GetValue(_key);
            Changed.Raise();
        };
        _following = localization->LanguageChanged.Subscribe(refresh);
        refresh();
    }
}

} // namespace Zelt::LocalizationSpace::Localized
