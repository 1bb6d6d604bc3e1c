#pragma once

#include "Engine/Drawing/Quad.h"
#include "Engine/Interface/RectTransform.h"

namespace Engine {

/// Something to see, in a colour. It lets touches through.
class Graphic : public Element {
public:
    Engine::Color Color() const { return _color; }
    void SetColor(Engine::Color color) { _color = color; }
    float Alpha() const { return _color.A; }
    void SetAlpha(float alpha) { _color.A = alpha; }

protected:
    explicit Graphic(Engine::Color color) : _color(color) {}

private:
    Engine::Color _color;
};

/// How an image shows a fill amount below 1: from the left, or clockwise from the top.
enum class FillMethod { Horizontal, Radial };

/// A rounded rectangle of plain colour, or a sprite in the largest square that fits.
class Image final : public Graphic {
public:
    /// A corner radius that makes the shorter sides half circles.
    static constexpr float Round = 1e6F;

    struct Setup {
        Engine::Color Color;
        /// Top left, top right, bottom right, bottom left.
        Vector4 Corners{0};
        /// With a sprite, even an empty one, it never shows plain colour.
        std::optional<Engine::Sprite> Sprite;
        /// From the rectangle to what is drawn; negative ones reach out of it.
        Insets Margins;
        /// Above 0, only a rim of this width is drawn.
        float RimWidth = 0;
        /// Above 0, the edge fades out over this width.
        float Softness = 0;
        FillMethod Fill = FillMethod::Horizontal;
    };

    explicit Image(Setup setup) : Graphic(setup.Color), _setup(std::move(setup)) {}

    Engine::Sprite Sprite() const { return _setup.Sprite.value_or(""); }
    void SetSprite(Engine::Sprite sprite) { _setup.Sprite = std::move(sprite); }
    float FillAmount() const { return _fillAmount; }
    /// Kept between 0 and 1.
    void SetFillAmount(float amount);
    /// In degrees about the centre, anticlockwise.
    float Rotation() const { return _rotation; }
    void SetRotation(float degrees) { _rotation = degrees; }

    void Draw(const Appearance& view, std::vector<Quad>& quads) const override;

private:
    Setup _setup;
    float _fillAmount = 1;
    float _rotation = 0;
};

/// Fades its object and all below it.
class CanvasGroup final : public Element {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }

    void Affect(Appearance& view) const override;

private:
    float _alpha = 1;
};

/// Hides, also from touches, whatever of its object and its children lies outside the rectangle.
class RectMask final : public Element {
public:
    explicit RectMask(Insets padding = {}) : _padding(padding) {}

    Insets Padding() const { return _padding; }
    void SetPadding(Insets padding) { _padding = padding; }

    void Affect(Appearance& view) const override;

private:
    Insets _padding;
};

} // namespace Engine
