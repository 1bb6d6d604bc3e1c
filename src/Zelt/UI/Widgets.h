#pragma once

#include "Engine/Scene/Component.h"

#include <string>

namespace Engine {
class AudioClip;
class Button;
class RectTransform;
} // namespace Engine

namespace Zelt::Localization::Localized {
class FormattedLocalizedTmp;
}

namespace Zelt::UI {

/// Plays a sound whenever a touch begins on a button or a toggle. A scene has one.
class TapOnButton final : public Engine::Component {
public:
    struct Setup {
        const Engine::AudioClip* Clip = nullptr;
    };

    explicit TapOnButton(Setup setup) : _clip(setup.Clip) {}

private:
    void OnEnable() override;

    const Engine::AudioClip* _clip;
};

/// Has a scroll list open at its top the next time.
class ResetContentPosition final : public Engine::Component {
public:
    struct Setup {
        Engine::RectTransform& Content;
    };

    explicit ResetContentPosition(Setup setup) : _content(setup.Content) {}

private:
    void OnDisable() override;

    Engine::RectTransform& _content;
};

/// Opens an address outside the game.
class UrlOpener final : public Engine::Component {
public:
    struct Setup {
        Engine::Button& Button;
        std::string Url;
    };

    explicit UrlOpener(Setup setup) : _setup(std::move(setup)) {}

    Engine::Event<> Opened;

private:
    void OnCreate() override;

    Setup _setup;
};

/// Fills a template with the game's version.
class VersionApplication final : public Engine::Component {
public:
    struct Setup {
        Localization::Localized::FormattedLocalizedTmp& Version;
    };

    explicit VersionApplication(Setup setup) : _version(setup.Version) {}

private:
    void OnCreate() override;

    Localization::Localized::FormattedLocalizedTmp& _version;
};

} // namespace Zelt::UI
