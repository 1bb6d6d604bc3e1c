#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Interface/RectTransform.h"

namespace Game::Tutorial {

class Hand;

/// Takes every touch on the screen, except those on the thing that a hand points at, and dims all around that.
/// It measures the thing whenever it is asked, and so is right on any screen and in the middle of any animation.
class Spotlight final : public Engine::Element {
public:
    struct Setup {
        std::vector<const Hand*> Hands;
        Engine::Color Shade;
        Engine::Color Rim;
    };
    explicit Spotlight(Setup setup) : _setup(std::move(setup)) {}

    /// The hand that is shown, or null.
    const Hand* Pointer() const;
    /// Where touches get through, in pixels. Nothing while no hand is shown.
    std::optional<Engine::Box2> Opening() const;

    void Draw(const Engine::Appearance& view, std::vector<Engine::Quad>& quads) const override;

private:
    void OnCreate() override;
    void OnEnable() override;

    Setup _setup;
    /// From 0 to 1, as the shade fades in and out.
    float _strength = 0;
    /// The latest opening, which stays lit while the shade fades out.
    Engine::Box2 _lit;
};

} // namespace Game::Tutorial
