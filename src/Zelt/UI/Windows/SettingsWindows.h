#pragma once

#include "Engine/Core/SystemLanguage.h"
#include "Zelt/Switches/State.h"
#include "Zelt/UI/Windows/Window.h"

namespace Zelt::UI::Windows {

namespace Language {

/// A button that picks a language.
class LanguageItem final : public Engine::Component {
public:
    struct Setup {
        Engine::SystemLanguage Language;
        Engine::Button& SelectButton;
    };

    explicit LanguageItem(Setup setup) : _setup(setup) {}

    /// Also when the language was in use already.
    Engine::Event<> Selected;

private:
    void OnCreate() override;

    Setup _setup;
};

/// On while its language is the one in use.
class LanguageState final : public Switches::Common::State {
public:
    struct Setup {
        Engine::SystemLanguage Language;
    };

    explicit LanguageState(Setup setup) : _language(setup.Language) {}

private:
    Engine::Subscription Follow() override;

    Engine::SystemLanguage _language;
};

/// Closes when one of its languages is picked.
class LanguageWindow final : public Window {
public:
    struct Setup {
        Window::Setup Frame;
        std::vector<LanguageItem*> LanguageItems;
    };

    explicit LanguageWindow(Setup setup)
        : Window(std::move(setup.Frame)), _languageItems(std::move(setup.LanguageItems)) {}

private:
    void OnEnable() override;

    std::vector<LanguageItem*> _languageItems;
};

} // namespace Language

namespace SettingsWindow {

class SettingsWindow final : public Window {
public:
    struct Setup {
        Window::Setup Frame;
        Window& LanguageWindow;
        Engine::Button& SelectLanguageButton;
    };

    explicit SettingsWindow(Setup setup)
        : Window(std::move(setup.Frame)),
          _languageWindow(setup.LanguageWindow),
          _selectLanguageButton(setup.SelectLanguageButton) {}

private:
    void OnCreate() override;

    Window& _languageWindow;
    Engine::Button& _selectLanguageButton;
};

} // namespace SettingsWindow

} // namespace Zelt::UI::Windows
