/*
 * Finds the first enabled hand, measures its target on the screen, and uses that box both to let
 * touches through and to draw the light. Four invisible shutters, one for each side of the box,
 * block the rest of the screen. They and the drawing ask for the opening anew each time, while a
 * per-frame handler keeps the last one and moves the strength of the fade.
 */
#include "Game/Tutorial/Spotlight.h"

#include "Engine/Drawing/Quad.h"
#include "Engine/Interface/Controls.h"
#include "Engine/Scene/Object.h"
#include "Game/Tutorial/Hand.h"

#include <algorithm>

namespace Game::Tutorial {

using Engine::Appearance;
using Engine::Box2;

namespace {

constexpr float FadeSeconds = 0.25F;
// In design units.
constexpr float Clearance = 8;
constexpr float CornerRadius = 38;
constexpr float RimWidth = 7;

/// Blocks all of the screen that lies beyond one edge of the opening.
class Shutter final : public Engine::TouchBlocker {
public:
    Shutter(const Spotlight& spotlight, int axis, bool isBefore)
        : _spotlight(spotlight), _axis(axis), _isBefore(isBefore) {}

    // With an opening from 100 to 200 along the axis, the shutter before it ends at 101 and the
    // one after it starts at 199. With no opening the area stays the whole screen, so every touch
    // is blocked.
    void Affect(Appearance& view) const override {
        view.Area = Appearance::OfScreen().Area;
        // A little into the opening, so that no touch slips through along its edge.
        constexpr float overlap = 1;
        if (const auto opening = _spotlight.Opening(); opening && _isBefore) {
            view.Area.Max[_axis] = opening->Min[_axis] + overlap;
        } else if (opening) {
            view.Area.Min[_axis] = opening->Max[_axis] - overlap;
        }
    }

private:
    const Spotlight& _spotlight;
    int _axis;
    bool _isBefore;
};

} // namespace

const Hand* Spotlight::Pointer() const {
    const auto shown = std::ranges::find_if(_setup.Hands, &Hand::IsActiveAndEnabled);
    return shown != _setup.Hands.end() ? *shown : nullptr;
}

// A shown hand without a target counts as no opening, just like no hand at all.
std::optional<Box2> Spotlight::Opening() const {
    const Hand* hand = Pointer();
    if (hand == nullptr || hand->Target() == nullptr) {
        return std::nullopt;
    }
    return Engine::RectTransform::Of(*hand->Target()).OnScreen().Area;
}

void Spotlight::Draw(const Appearance& view, std::vector<Engine::Quad>& quads) const {
    // While fading out there is no opening, so the last one known is drawn.
    const Box2 lit = Opening().value_or(_lit);
    const float scale = view.Scale.x;
    // Paints a frame around the same rounded hole, whatever its width: the box and the corner
    // radius both grow by the width that the rim takes up again. At scale 2 the bright rim is 14
    // wide and reaches 16 + 14 = 30 beyond the target, which leaves a gap of 16.
    const auto surround = [&](float width, Engine::Color color) {
        const float reach = Clearance * scale + width;
        view.Paint({.Area = {lit.Min - reach, lit.Max + reach},
                    .Tint = color.WithAlpha(color.A * _strength),
                    .CornerRadii = Engine::Vector4(CornerRadius * scale + width),
                    .RimWidth = width},
                   quads);
    };
    // The shade is a rim too, wide enough to leave the screen on all sides.
    surround(glm::length(Appearance::OfScreen().Area.Size()), _setup.Shade);
    // Painted after the shade, so that it lies on top of it.
    surround(RimWidth * scale, _setup.Rim);
}

void Spotlight::OnCreate() {
    // Both sides of both axes make four shutters. They overlap at the corners, which leaves no gap
    // there.
    for (const int axis : {0, 1}) {
        for (const bool isBefore : {true, false}) {
            Owner().AddChild("Shutter").Add<Shutter>(*this, axis, isBefore);
        }
    }
}

void Spotlight::OnEnable() {
    Element::OnEnable();
    EveryFrame([this](float seconds) {
        const auto opening = Opening();
        _lit = opening.value_or(_lit);
        // A frame of 0.05 seconds moves the strength by 0.2, so a full fade takes a quarter of a
        // second. A hand that changes midway turns the fade around from where it stands.
        _strength = std::clamp(_strength + (opening ? seconds : -seconds) / FadeSeconds, 0.0F, 1.0F);
    });
}

} // namespace Game::Tutorial
