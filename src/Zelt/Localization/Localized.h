#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Scene/Component.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Text;
}

namespace Zelt::Localization::Localized {

class ILocalized {
public:
    virtual ~ILocalized() = default;
    virtual void SetValue(std::string value) = 0;
};

/// A text that follows the player's language. Created while there is no language service, it shows nothing.
class Localized : public Engine::Component, public ILocalized {
public:
    struct Setup {
        std::string Key;
        /// The text on the same object, if null.
        Engine::Text* Tmp = nullptr;
    };

    using ILocalized::SetValue;
    // A number is passed on in its general form.
    void SetValue(int value) { SetValue(std::to_string(value)); }
    void SetValue(std::int64_t value) { SetValue(std::to_string(value)); }
    void SetValue(float value);
    void SetValue(double value);

    Engine::Color Color() const;
    void SetColor(Engine::Color color);
    Engine::Text& Tmp() const;

protected:
    explicit Localized(Engine::Text* tmp) : _tmp(tmp) {}

    /// Looks the key up and shows the result.
    virtual void Render() = 0;

private:
    void OnCreate() override;

    mutable Engine::Text* _tmp;
};

/// Shows the text of a key; SetValue sets the key. What is no key, such as a number, is shown as it is and logged.
class LocalizedTmp final : public Localized {
public:
    explicit LocalizedTmp(Setup setup) : Localized(setup.Tmp), _key(std::move(setup.Key)) {}

    using Localized::SetValue;
    void SetValue(std::string value) override;

private:
    void Render() override;

    std::string _key;
};

/// Shows the template of a key, with the values last given in place of {0}, {1} and {2}.
class FormattedLocalizedTmp final : public Localized {
public:
    explicit FormattedLocalizedTmp(Setup setup) : Localized(setup.Tmp), _keyLocalization(std::move(setup.Key)) {}

    /// Without `reset`, the new template shows from the next SetValue on.
    void SetKey(std::string key, bool reset = true);

    using Localized::SetValue;
    void SetValue(std::string value) override { SetValues({std::move(value)}); }
    void SetValue(std::string first, std::string second) { SetValues({std::move(first), std::move(second)}); }
    void SetValue(std::string first, std::string second, std::string third);

private:
    void Render() override;
    void ReadTemplate();
    void SetValues(std::vector<std::string> values);
    void Show() const;

    std::string _keyLocalization;
    /// Nothing until the template has been looked up.
    std::optional<std::string> _text;
    std::vector<std::string> _values;
};

} // namespace Zelt::Localization::Localized
