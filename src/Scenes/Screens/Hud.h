#pragma once

#include "Scenes/Theme/Buttons.h"

namespace Zelt::UI::Movable {
class MovableSideUIAxisX;
}

namespace Zelt::UI::Windows {
class Window;
}

namespace Scenes {

class StartUpSteps;

inline constexpr Engine::TextStyle SideCaption = Theme::BodyText.Sized(28).Centered();

/// A button of the head-up display, with a marker that starts inactive.
struct HudButton : Theme::ButtonParts {
    Engine::Object& Marker;
};

/// What lies over the world while no window is open. The screens that its buttons lead to wire them.
struct HudParts {
    Engine::Object& Root;
    Engine::Button& Settings;
    /// Columns that run down the two edges.
    Engine::Object& LeftSide;
    Engine::Object& RightSide;
    Engine::Object& BottomBar;
    HudButton Rooms;
    HudButton Missions;
    HudButton Visitors;
    HudButton Store;
};

HudParts BuildHud(Engine::Object& layer);
void BuildCurrencyBar(Engine::Object& layer, StartUpSteps& steps);

/// The sides fade away while that window shows a part of the world.
void ClearSidesFor(const HudParts& hud, const Zelt::UI::Windows::Window& window);

/// An icon and an amount on ink.
Engine::Text& CurrencyPill(Engine::Object& parent, std::string name, Engine::Sprite icon, Engine::Sizing sizing);

void OpenOnTap(Engine::Button& button, Zelt::UI::Windows::Window& window);

/// A button for one of the sides that opens a window. Its face is a column: the icon, then a caption named "Label".
HudButton SideButton(Engine::Object& side, std::string name, Engine::Sprite icon, std::string key,
                     Zelt::UI::Windows::Window& window);

struct SidePanelParts {
    /// Stays active, for what slides the panel in and out.
    Engine::Object& Keeper;
    /// Its face is a column.
    HudButton Panel;
    /// On the panel.
    Zelt::UI::Movable::MovableSideUIAxisX& Movable;
};

/// A button that slides in from the edge of one of the sides. It starts out of sight. Its place in the column, named
/// after it, is inactive while it is out, so that the column closes up.
SidePanelParts SidePanel(const HudParts& hud, Engine::Object& side, std::string name, Engine::Color color = Theme::Gold,
                         Engine::Vector2 size = {210, 160});

} // namespace Scenes
