#pragma once

#include "Engine/Interface/Graphics.h"
#include "Zelt/Localization/Localized.h"

namespace Game::UI {

/// The title and the icon of a window that shows now one thing, now another.
class HeadWindow final : public Engine::Component {
public:
    struct Setup {
        Engine::Image& Icon;
        Zelt::Localization::Localized::LocalizedTmp& Title;
        /// Stands in for an empty icon.
        Engine::Sprite DefaultIcon;
    };
    explicit HeadWindow(Setup setup) : _setup(std::move(setup)) {}

    void Set(std::string titleKey, const Engine::Sprite& icon) {
        _setup.Icon.SetSprite(icon.empty() ? _setup.DefaultIcon : icon);
        _setup.Title.SetValue(std::move(titleKey));
    }

private:
    Setup _setup;
};

} // namespace Game::UI
