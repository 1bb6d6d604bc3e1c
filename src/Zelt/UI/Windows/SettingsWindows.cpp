/*
 * Connects language buttons, their on/off marks and the windows around them through the shared
 * Localization instance. A click sets the language, LanguageChanged updates the marks, and
 * Selected closes the language window.
 */
#include "Zelt/UI/Windows/SettingsWindows.h"

#include "Engine/Interface/Controls.h"
#include "Zelt/Localization/Localization.h"

namespace Zelt::UI::Windows {

void Language::LanguageItem::OnCreate() {
    ListenForLife(_setup.SelectButton.Clicked, [this] {
        auto& localization = Localization::Localization::Instance();
        // Picking the current language again skips the change but still raises Selected, so the
        // window closes all the same.
        if (localization.Language() != _setup.Language) {
            localization.SetLanguage(_setup.Language);
        }
        Selected.Raise();
    });
}

Engine::Subscription Language::LanguageState::Follow() {
    const auto& localization = Localization::Localization::Instance();
    const auto check = [this, &localization] { SetOn(localization.Language() == _language); };
    // Sets the state at the start, since the event reports later changes only.
    check();
    return localization.LanguageChanged.Subscribe(check);
}

void Language::LanguageWindow::OnEnable() {
    for (const LanguageItem* item : _languageItems) {
        ListenWhileEnabled(item->Selected, [this] { Close(); });
    }
}

void SettingsWindow::SettingsWindow::OnCreate() {
    ListenForLife(_selectLanguageButton.Clicked, [this] { _languageWindow.Open(); });
    // The base connects the close buttons, which would do nothing without this call.
    Window::OnCreate();
}

} // namespace Zelt::UI::Windows
