#pragma once

#include "Engine/Interface/ScrollView.h"
#include "Engine/Scene/Object.h"
#include "Scenes/Theme/Theme.h"
#include "Zelt/Localization/Localized.h"
#include "Zelt/Progress/ProgressBars.h"

// Each builder adds a named child to a parent. In a row or a column its last argument says how much room it takes;
// anywhere else it fills the parent until it is pinned.
namespace Scenes::Theme {

using Engine::Object;
using Zelt::Localization::Localized::FormattedLocalizedTmp;
using Zelt::Localization::Localized::LocalizedTmp;

inline constexpr Sizing Grow{.Grow = 1};
inline constexpr Flow Spaced{.Spacing = Gap};
inline constexpr Flow Tight{.Spacing = SmallGap, .Along = Align::Center};
inline constexpr Flow Centered{.Spacing = Gap, .Along = Align::Center};

/// Takes the object out of its parent's row or column, and places it by anchors.
Object& Pin(Object& object, const Placement& placement);

template <std::derived_from<Engine::Component> T>
T& Pin(T& component, const Placement& placement) {
    Pin(component.Owner(), placement);
    return component;
}

/// Gives the object a rounded ground. A later one lies on an earlier one.
Engine::Image& Paint(Object& object, Color color, float radius = Radius, Insets margins = {});

/// An empty rectangle.
Object& Box(Object& parent, std::string name, Sizing sizing = {});
/// Makes a freshly spawned object a place in a list, which its one child fills.
Object& AsSlot(Object& spawned, Sizing sizing = {});
void Spacer(Object& parent, Sizing sizing = Grow);
Object& Row(Object& parent, std::string name, Flow flow = Spaced, Sizing sizing = {});
Object& Column(Object& parent, std::string name, Flow flow = Spaced, Sizing sizing = {});
/// Equal columns, as tall as the tallest cell unless a height is given.
Object& Grid(Object& parent, std::string name, int columns, float cellHeight = 0);

/// A white, raised column.
Object& Card(Object& parent, std::string name, Sizing sizing = {}, Color color = White);
/// The same as a row.
Object& CardRow(Object& parent, std::string name, Sizing sizing = {}, Color color = White);
/// A flat, centred row for a few icons and values. Coloured rich text belongs on an ink one.
Object& Pill(Object& parent, std::string name, Color color = Ink, Sizing sizing = {});

/// The text of a key.
LocalizedTmp& Label(Object& parent, std::string name, std::string key, TextStyle style = BodyText, Sizing sizing = {});
/// A template with {0} in it.
FormattedLocalizedTmp& FormattedLabel(Object& parent, std::string name, std::string key, TextStyle style = BodyText,
                                      Sizing sizing = {});
/// Shows whatever SetValue gives it, without looking that up.
FormattedLocalizedTmp& NumberLabel(Object& parent, std::string name, TextStyle style = BodyText, Sizing sizing = {});
/// For a component that writes to the engine's text itself.
Engine::Text& PlainLabel(Object& parent, std::string name, TextStyle style = BodyText, Sizing sizing = {});
/// Makes a number label of a plain one.
FormattedLocalizedTmp& AsNumber(Engine::Text& text);

Engine::Image& Icon(Object& parent, std::string name, Engine::Sprite sprite, float size = 56, Color tint = White);
/// A sprite on a rounded plate.
Engine::Image& Picture(Object& parent, std::string name, Engine::Sprite sprite, float size = 200, Color plate = Sand);

/// A value under a caption, beside an icon.
struct StatParts {
    Object& Root;
    Engine::Image& Icon;
    LocalizedTmp& Caption;
    Engine::Text& Value;
};
StatParts Stat(Object& parent, std::string name, Engine::Sprite icon, std::string key, Sizing sizing = Grow);

/// A short value on a small round ground, such as a level.
struct ChipParts {
    Object& Root;
    Engine::Image& Ground;
    Engine::Text& Value;
};
ChipParts Chip(Object& parent, std::string name, Color color = Ink);

/// An exclamation mark on the parent's top right corner, named "Marker". It starts inactive.
Object& Marker(Object& parent);

/// It starts empty. A label that is added to its object lies over it.
Zelt::Progress::ImageFillProgressBar& ProgressBar(Object& parent, std::string name, Color color = Green,
                                                  Sizing sizing = {.Height = 26}, bool isAnimated = false);

/// A list that opens at its top. It asks for no height of its own: let it grow, or give it one.
struct ScrollParts {
    Engine::ScrollView& View;
    Object& Content;
};
ScrollParts ScrollList(Object& parent, std::string name, Sizing sizing = Grow);
ScrollParts ScrollGrid(Object& parent, std::string name, int columns, float cellHeight = 0, Sizing sizing = Grow);

} // namespace Scenes::Theme
