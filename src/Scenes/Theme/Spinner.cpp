/*
 * Adds an icon and a component that turns it a little every frame, by the time that has passed, so
 * the speed does not depend on the frame rate.
 */
#include "Scenes/Theme/Spinner.h"

#include "Scenes/Theme/Builders.h"

#include <cmath>

namespace Scenes::Theme {

namespace {

class Turning final : public Engine::Component {
public:
    // The default of 3 seconds gives 120 degrees a second. Zero seconds would divide by zero.
    Turning(Engine::Image& image, float secondsPerTurn) : _image(image), _degreesPerSecond(360 / secondsPerTurn) {}

private:
    void OnEnable() override {
        EveryFrame([this](float seconds) {
            // The remainder keeps the angle within one turn, so that it loses no precision however
            // long it runs.
            _image.SetRotation(std::fmod(_image.Rotation() - _degreesPerSecond * seconds, 360.0F));
        });
    }

    Engine::Image& _image;
    float _degreesPerSecond;
};

} // namespace

Engine::Image& Spinner(Object& parent, float size, float secondsPerTurn) {
    Engine::Image& flower = Icon(parent, "Spinner", "Icons/Marigold", size);
    flower.Owner().Add<Turning>(flower, secondsPerTurn);
    return flower;
}

} // namespace Scenes::Theme
