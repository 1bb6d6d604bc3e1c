#pragma once

#include "Engine/Interface/Graphics.h"
#include "Engine/Interface/Layouts.h"
#include "Engine/Text/RichText.h"

namespace Engine {

struct TextStyle {
    /// In design units.
    float Size = 40;
    Engine::Color Color;
    Align Horizontal = Align::Start;
    Align Vertical = Align::Center;
    /// Whether it goes on in further lines, and asks its layout group for their height.
    bool Wraps = false;

    constexpr TextStyle Sized(float size) const { return {size, Color, Horizontal, Vertical, Wraps}; }
    constexpr TextStyle In(Engine::Color color) const { return {Size, color, Horizontal, Vertical, Wraps}; }
    constexpr TextStyle Centered() const { return {Size, Color, Align::Center, Vertical, Wraps}; }
    constexpr TextStyle AtRight() const { return {Size, Color, Align::End, Vertical, Wraps}; }
    constexpr TextStyle AtTop() const { return {Size, Color, Horizontal, Align::Start, Wraps}; }
    constexpr TextStyle Wrapped() const { return {Size, Color, Horizontal, Vertical, true}; }
};

/// Rich text (see ParseRichText) that shrinks, to about half its size, to fit its rectangle. A text that is longer
/// still breaks into lines and shrinks on: whatever its length, it never leaves its rectangle.
class Text final : public Graphic {
public:
    explicit Text(TextStyle style = {}, std::string text = {})
        : Graphic(style.Color), _style(style), _text(std::move(text)) {}

    const std::string& Value() const { return _text; }
    void SetText(std::string_view text);

    /// False if it would stick out of its rectangle even at its smallest readable size, or has a character that the
    /// font lacks.
    bool Fits() const;
    /// Every text that is active on a canvas.
    static std::vector<const Text*> AllShown();

    void Draw(const Appearance& view, std::vector<Quad>& quads) const override;
    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;

private:
    /// The text as it is set in a rectangle of some size.
    struct Setting {
        Vector2 Room{0};
        float Size = 0;
        bool Fits = false;
    };

    const std::vector<Letter>& Letters() const;
    /// Fills the lines, and returns the size of their block.
    Vector2 Measure(float size, float width) const;
    const Setting& SetIn(Vector2 room) const;

    TextStyle _style;
    std::string _text;
    mutable std::vector<Letter> _letters;
    mutable std::vector<Line> _lines;
    mutable std::optional<Vector2> _unwrappedSize;
    mutable std::optional<Setting> _setting;
    mutable bool _isParsed = false;
};

} // namespace Engine
