#include "Platform/Offscreen.h"

#include "Engine/Input/Screen.h"
#include "Platform/GlWindow.h"
#include "Platform/Rendering/Renderer.h"

namespace Platform {

using Engine::Vector2Int;

struct Offscreen::Parts {
    struct Surface {
        explicit Surface(Vector2Int size) : Color(size, GL_RGBA8, GL_NEAREST), Target(size, &Color, nullptr) {}

        Gl::Texture Color;
        Gl::Target Target;
    };

    GlWindow Window{GlWindow::Kind::Offscreen, Vector2Int(1)};
    Platform::Renderer Renderer;
    std::optional<Surface> Frame;
};

Offscreen::Offscreen() : _parts(std::make_unique<Parts>()) {}

Offscreen::~Offscreen() = default;

void Offscreen::Draw() {
    const Vector2Int size = Engine::Screen::Current().Size();
    if (!_parts->Frame || _parts->Frame->Target.Size() != size) {
        _parts->Frame.emplace(size);
    }
    Engine::DrawList& list = Engine::DrawList::Current();
    list.Collect();
    _drawCalls = _parts->Renderer.Draw(list, &_parts->Frame->Target, size);
    glFinish();
}

Bitmap Offscreen::Shot() {
    // The first frame may still count as part of a zoom.
    Draw();
    Draw();
    while (_parts->Renderer.IsPainting()) {
        Draw();
    }
    const Vector2Int size = _parts->Frame->Target.Size();
    Bitmap shot{size, std::vector<Bitmap::Pixel>(static_cast<std::size_t>(size.x) * size.y)};
    for (int y = 0; y < size.y; ++y) {
        glReadPixels(0, size.y - 1 - y, size.x, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                     &shot.Pixels[static_cast<std::size_t>(y) * size.x]);
    }
    return shot;
}

} // namespace Platform
