#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Drawing/View.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// The orthographic camera. It stands where its object does and always looks along View::Direction(), whatever the
/// object's rotation. Screen positions are pixels from the bottom left.
class Camera final : public Component {
public:
    struct Setup {
        float Size = 12;
        /// Shows wherever no mesh does.
        Color Background = Color::Hex(0x9BD879);
    };

    explicit Camera(Setup setup) : _setup(setup) {}

    /// The camera that is drawn with: the one enabled last, or null.
    static Camera* Main();

    /// Half the height that is seen, in metres.
    float Size() const { return _setup.Size; }
    void SetSize(float size) { _setup.Size = size; }
    Color Background() const { return _setup.Background; }
    Engine::View View() const;

    Vector2 WorldToScreen(Vector3 point) const { return View().ToScreen(point); }
    /// Where the ray through a pixel starts. It runs along View::Direction().
    Vector3 ScreenToWorld(Vector2 pixel) const;
    /// Where that ray meets the level plane at a height.
    Vector3 ScreenToGround(Vector2 pixel, float height = 0) const;

    /// Where a camera at a height stands to have the point in the middle of the screen.
    static Vector3 PositionToSee(Vector3 point, float height);

private:
    void OnEnable() override;
    void OnDisable() override;

    Setup _setup;
};

} // namespace Engine
