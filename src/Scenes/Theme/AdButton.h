#pragma once

#include "Scenes/Theme/Buttons.h"
#include "Zelt/Ads/AdsButtons.h"

namespace Scenes::Theme {

struct AdButtonStyle {
    /// Its name in the analytics events.
    std::string Event;
    /// The description. SetDescription fills in a {0}.
    std::string Key;
    Theme::Color Color = Blue;
};

struct AdButtonParts {
    Object& Root;
    Zelt::Ads::UI::AdsButtonsState& State;
    /// Shown while there are ads, and once they are removed.
    ButtonParts Watch;
    ButtonParts Take;
};

/// A button that grants a reward for an ad, or at once if ads are removed, and reports which it was.
AdButtonParts AdButton(Object& parent, std::string name, const AdButtonStyle& style, Sizing sizing = {});

} // namespace Scenes::Theme
