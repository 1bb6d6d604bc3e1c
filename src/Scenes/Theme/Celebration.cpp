/*
 * Builds the flourishes from plain interface objects and small components that move them by
 * tweens. PopsIn and Flutters both start their tween in OnEnable and stop it in OnDisable, so each
 * activation plays from the beginning. The sunburst has no component of its own and relies on the
 * turning of a Spinner.
 */
#include "Scenes/Theme/Celebration.h"

#include "Engine/Timing/Tween.h"
#include "Scenes/Theme/Spinner.h"

#include <array>
#include <cmath>

namespace Scenes::Theme {

using Engine::Image;
using Engine::Tween;
using Engine::Vector2;

namespace {

class PopsIn final : public Engine::Component {
public:
    PopsIn(Engine::CanvasGroup& group, float delay) : _group(group), _delay(delay) {}

private:
    void OnEnable() override {
        using Engine::CanvasGroup;
        // Hidden and shrunk at once, not when the tween starts, so that the object does not show
        // at full size during the delay.
        _group.SetAlpha(0);
        Owner().SetLocalScale(Engine::Vector3(0.3F));
        _popping = Play(Tween::Scale(Owner(), 1, 0.3F)
                            .Eased(Engine::Ease::OutBack)
                            .With(Tween::To(_group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, 1, 0.1F))
                            .Delayed(_delay));
    }

    void OnDisable() override { _popping.Stop(); }

    Engine::CanvasGroup& _group;
    float _delay;
    Engine::JobHandle _popping;
};

/// One scrap. Its number decides its flight, so that a celebration takes nothing from the game's random source.
class Flutters final : public Engine::Component {
public:
    Flutters(Image& scrap, int number) : _scrap(scrap), _number(static_cast<float>(number)) {}

private:
    static constexpr float Seconds = 2.4F;

    void OnEnable() override {
        SetAge(0);
        // Linear over as many seconds as it counts, so the age is the time since the scrap became
        // active.
        _flight =
            Play(Tween::To(*this, &Flutters::Age, &Flutters::SetAge, Seconds, Seconds).Eased(Engine::Ease::Linear));
    }

    void OnDisable() override { _flight.Stop(); }

    float Age() const { return _age; }

    // The whole pose follows from age and number, so nothing adds up from frame to frame. The
    // throw slows towards its reach of 240 to 640 units, while the fall grows with the square of
    // the age: 130 units after 1 s, about 749 after 2.4 s.
    void SetAge(float age) {
        constexpr float goldenAngle = 2.39996F;
        const float heading = _number * goldenAngle;
        const float reach = 240 + 400 * std::fmod(_number * 0.37F, 1.0F);
        const Vector2 thrown = Vector2(std::cos(heading), 0.3F + 0.6F * std::sin(heading)) * reach;
        const Vector2 fallen{18 * std::sin(5 * age + heading), -130 * age * age};
        _age = age;
        _scrap.Rect().SetAnchoredPosition(thrown * (1 - std::exp(-5 * age)) + fallen);
        _scrap.SetRotation(57 * heading + 420 * age * std::cos(heading));
        // Opaque until 1.9 s, then fades to nothing at 2.4 s.
        _scrap.SetAlpha(std::min(1.0F, 2 * (Seconds - age)));
    }

    Image& _scrap;
    float _number;
    float _age = 0;
    Engine::JobHandle _flight;
};

} // namespace

void PopIn(Object& object, float delay) {
    object.Add<PopsIn>(object.Add<Engine::CanvasGroup>(), delay);
}

void Sunburst(Object& parent, float size, Color color) {
    // One turn in 30 s is 12 degrees a second.
    Image& rays = Pin(Spinner(parent, size, 30), Placement::At(Anchor::Center, {0, 0}, {size, size}));
    rays.SetSprite("Icons/Rays");
    rays.SetColor(color);
}

void Confetti(Object& parent) {
    constexpr std::array colors{Gold, Coral, Teal, White, Blue, Plum, Green};
    Object& confetti = Box(parent, "Confetti");
    for (int i = 0; i < 42; ++i) {
        Object& scrap = Pin(Box(confetti, "Scrap"), Placement::At(Anchor::Center, {0, 0}, {30, i % 3 == 0 ? 30 : 16}));
        scrap.Add<Flutters>(Paint(scrap, colors[i % colors.size()], i % 3 == 0 ? Image::Round : 4), i);
    }
}

} // namespace Scenes::Theme
