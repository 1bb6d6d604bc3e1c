/*
 * Holds small components that each tie one engine event or lifecycle step to one effect, through a
 * listener or an overridden hook.
 */
#include "Zelt/UI/Widgets.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Browser.h"
#include "Engine/Interface/Controls.h"
#include "Engine/Interface/EventSystem.h"
#include "Zelt/AudioSource/Audio.h"
#include "Zelt/Localization/Localized.h"

namespace Zelt::UI {

void TapOnButton::OnEnable() {
    ListenWhileEnabled(Engine::EventSystem::Current().Pressed, [this](const Engine::Control& control) {
        const Engine::Object& selected = control.Owner();
        // Looks on the object that owns the pressed control; one with neither component stays
        // silent.
        if (selected.Find<Engine::Button>() != nullptr || selected.Find<Engine::Toggle>() != nullptr) {
            AudioSource::Audio::Instance().PlaySound(_clip);
        }
    });
}

void ResetContentPosition::OnDisable() {
    // Done on the way out, so the list is already at its top when it is next enabled.
    _content.SetAnchoredY(0);
}

void UrlOpener::OnCreate() {
    ListenForLife(_setup.Button.Clicked, [this] {
        Engine::Browser::Current().Open(_setup.Url);
        Opened.Raise();
    });
}

void VersionApplication::OnCreate() {
    _version.SetValue(std::string(Engine::Application::Version()));
}

} // namespace Zelt::UI
