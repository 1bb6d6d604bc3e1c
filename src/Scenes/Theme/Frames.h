#pragma once

#include "Scenes/Theme/Buttons.h"
#include "Zelt/UI/Windows/Window.h"

namespace Scenes::Theme {

/// The most that a window may measure and still clear the currencies and the banner on the shortest screen.
inline constexpr float TallestWindow = 1560;

/// What lies between a window and all that is behind it.
enum class Backdrop {
    /// Dims and blocks it; a tap there closes the window.
    Closes,
    /// Dims and blocks it.
    Blocks,
    /// Leaves it in full view, but blocks it; a tap there closes the window.
    Clear,
    /// Leaves it in view and in reach.
    None,
};

struct FrameStyle {
    /// A key.
    std::string Title;
    Engine::Sprite Icon;
    Theme::Color Color = Coral;
    /// With the header. 0 fits the content.
    float Height = 0;
    Theme::Backdrop Backdrop = Theme::Backdrop::Closes;
};

/// All of a window but its component: `frame.Root.Add<Window>(frame.Setup)`. It starts inactive, and comes to the
/// front of its layer whenever it opens.
struct FrameParts {
    Object& Root;
    Object& Panel;
    /// A row: icon, title, close button.
    Object& Header;
    /// A column for the content.
    Object& Body;
    Engine::Image& Icon;
    LocalizedTmp& Title;
    Engine::Button& Close;
    Zelt::UI::Windows::Window::Setup Setup;
};

/// For a window without a frame. It starts inactive, and comes to the front of its layer whenever it opens.
Object& WindowRoot(Object& layer, std::string name);
/// Slides up from the bottom edge.
FrameParts Sheet(Object& layer, std::string name, const FrameStyle& style);
/// Pops up in the middle.
FrameParts Dialog(Object& layer, std::string name, const FrameStyle& style);

/// A canvas within the safe area, above the banner. A higher order lies in front.
Object& Layer(Object& root, std::string name, int order);
/// Dims the whole screen and takes its touches.
Object& Dimmer(Object& parent);
/// Takes every touch on the screen while it is active; it starts inactive.
Object& BlockPanel(Object& parent);

} // namespace Scenes::Theme
