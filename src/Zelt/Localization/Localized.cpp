/*
 * Puts looked-up texts on an Engine text and renews them at every change of language. The base
 * class finds the text, subscribes to the change and calls Render, which the two derived classes
 * fill in. One writes the result of the lookup straight out; the other reads a template first and
 * then shows it with the values it last received. Number overloads end in the string SetValue.
 */
#include "Zelt/Localization/Localized.h"

#include "Engine/Core/Error.h"
#include "Engine/Interface/Text.h"
#include "Zelt/Common/Extensions/ConversionExtension.h"
#include "Zelt/Localization/Format.h"
#include "Zelt/Localization/Localization.h"

namespace Zelt::Localization::Localized {

void Localized::SetValue(float value) {
    SetValue(Common::Extensions::ToGeneralString(value));
}

void Localized::SetValue(double value) {
    SetValue(Common::Extensions::ToGeneralString(value));
}

Engine::Color Localized::Color() const {
    return Tmp().Color();
}

void Localized::SetColor(Engine::Color color) {
    Tmp().SetColor(color);
}

// Looked up on the owner at the first use and then cached, which is why the pointer is mutable and
// Setup may leave it null.
Engine::Text& Localized::Tmp() const {
    if (_tmp == nullptr) {
        _tmp = Owner().Find<Engine::Text>();
    }
    if (_tmp == nullptr) {
        throw Engine::Error("\"{}\" has no text to localize", Owner().Path());
    }
    return *_tmp;
}

void Localized::OnCreate() {
    // The service is looked for once here: without it no subscription is made, and later changes
    // of language do not reach this object.
    if (const auto* localization = Localization::TryInstance()) {
        ListenForLife(localization->LanguageChanged, [this] { Render(); });
        Render();
    }
}

void LocalizedTmp::SetValue(std::string value) {
    _key = std::move(value);
    Render();
}

void LocalizedTmp::Render() {
    if (const auto* localization = Localization::TryInstance()) {
        Tmp().SetText(localization->GetValue(_key));
    }
}

void FormattedLocalizedTmp::SetKey(std::string key, bool reset) {
    _keyLocalization = std::move(key);
    ReadTemplate();
    if (reset) {
        Show();
    }
}

void FormattedLocalizedTmp::SetValue(std::string first, std::string second, std::string third) {
    SetValues({std::move(first), std::move(second), std::move(third)});
}

void FormattedLocalizedTmp::Render() {
    ReadTemplate();
    Show();
}

void FormattedLocalizedTmp::ReadTemplate() {
    if (const auto* localization = Localization::TryInstance()) {
        _text = localization->GetValue(_keyLocalization);
    }
}

void FormattedLocalizedTmp::SetValues(std::vector<std::string> values) {
    _values = std::move(values);
    Show();
}

// Until a template has been read, the values only wait in _values, and the next Render shows them.
// With no values the template skips Format, so its placeholders stay visible.
void FormattedLocalizedTmp::Show() const {
    if (_text) {
        Tmp().SetText(_values.empty() ? *_text : Format(*_text, _values));
    }
}

} // namespace Zelt::Localization::Localized
