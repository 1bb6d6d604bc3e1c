#pragma once

#include "Engine/Interface/Text.h"

/// The colours, sizes and text styles of every screen. Lengths are design units; a phone is 1080 wide.
namespace Scenes::Theme {

using Engine::Align;
using Engine::Color;
using Engine::Flow;
using Engine::Insets;
using Engine::Placement;
using Engine::Sizing;
using Engine::TextStyle;
namespace Anchor = Engine::Anchor;

inline constexpr Color White = Color::Hex(0xFFFFFF);
/// Windows, and buttons over the world.
inline constexpr Color Cream = Color::Hex(0xFFF9EE);
/// What is set into a window.
inline constexpr Color Sand = Color::Hex(0xF3E8D5);
/// Lips and tracks on light ground.
inline constexpr Color Stone = Color::Hex(0xE2D5BC);
inline constexpr Color Ink = Color::Hex(0x2E3450);
inline constexpr Color Slate = Color::Hex(0x666D8A);
/// What cannot be had now.
inline constexpr Color Grey = Color::Hex(0xA7ABBD);
inline constexpr Color Coral = Color::Hex(0xF26B5B);
inline constexpr Color Gold = Color::Hex(0xFFB627);
inline constexpr Color Teal = Color::Hex(0x2BB3A3);
inline constexpr Color Blue = Color::Hex(0x4C8DF6);
inline constexpr Color Plum = Color::Hex(0x9B6BD6);
/// What can be bought.
inline constexpr Color Green = Color::Hex(0x5DBB63);

constexpr Color Darker(Color color) {
    return {color.R * 0.82F, color.G * 0.8F, color.B * 0.78F, color.A};
}

constexpr bool IsLight(Color color) {
    return color.R + color.G + color.B > 2.4F;
}

/// The colour for a text on that ground.
constexpr Color TextOn(Color ground) {
    return IsLight(ground) || ground == Gold ? Ink : White;
}

inline constexpr float SmallGap = 10;
inline constexpr float Gap = 20;
/// From the edge of the screen or of a window.
inline constexpr float Margin = 36;
inline constexpr float Radius = 30;
inline constexpr float Lip = 9;
/// The least that anything to be tapped measures.
inline constexpr float TapSize = 96;
inline constexpr float ButtonHeight = 124;

inline constexpr TextStyle TitleText{.Size = 56, .Color = White};
inline constexpr TextStyle HeadingText{.Size = 46, .Color = Ink};
/// Names and numbers.
inline constexpr TextStyle BodyText{.Size = 38, .Color = Ink};
inline constexpr TextStyle CaptionText{.Size = 29, .Color = Slate};
/// Descriptions; it wraps.
inline constexpr TextStyle NoteText{.Size = 32, .Color = Slate, .Wraps = true};
/// On ink, or on a colour.
inline constexpr TextStyle LightText = BodyText.In(White);

} // namespace Scenes::Theme
