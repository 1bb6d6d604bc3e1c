#pragma once

#include "Engine/Drawing/Quad.h"
#include "Engine/Scene/Component.h"

namespace Engine {

class DrawList;

/// A picture or a plain shape in the world that faces the camera: a marker, a progress ring. It is drawn over all
/// meshes, centred on its object and scaled with it.
class WorldSprite final : public Component {
public:
    /// Lengths are metres.
    struct Setup {
        /// Plain colour if empty.
        Sprite Picture;
        Vector2 Size{1};
        Color Tint;
        /// Half the size makes a disc.
        float CornerRadius = 0;
        /// Above 0, only a rim of this width is drawn.
        float RimWidth = 0;
        float RadialFill = 1;
        /// Higher is further to the front.
        int Order = 0;
    };

    explicit WorldSprite(Setup setup) : _setup(std::move(setup)) {}

    float Alpha() const { return _setup.Tint.A; }
    void SetAlpha(float alpha) { _setup.Tint.A = alpha; }
    /// The share that is drawn, clockwise from the top.
    float RadialFill() const { return _setup.RadialFill; }
    void SetRadialFill(float share) { _setup.RadialFill = share; }

private:
    void OnEnable() override;
    void Draw(DrawList& list) const;

    Setup _setup;
};

} // namespace Engine
