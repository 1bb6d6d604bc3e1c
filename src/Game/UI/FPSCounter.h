#pragma once

#include "Engine/Scene/Component.h"
#include "Zelt/Initialization/Initiation.h"

#include <array>

namespace Engine {
class Slider;
class Text;
} // namespace Engine

namespace Game::UI {

/// Applies the saved frame rate, and lets the player pick another.
class FPSCounter final : public Engine::Component, public Zelt::Initialization::IInitiation {
public:
    static constexpr std::array FpsCollection{30, 45, 60, 90, 120};

    struct Setup {
        /// Runs over the indices of FpsCollection.
        Engine::Slider& Slider;
        Engine::Text& FpsDisplay;
    };

    explicit FPSCounter(Setup setup) : _setup(setup) {}

    void Init() override;

private:
    void Apply(int fps) const;

    Setup _setup;
};

} // namespace Game::UI
