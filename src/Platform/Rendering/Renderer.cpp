#include "Platform/Rendering/Renderer.h"

namespace Platform {

int Renderer::Draw(const Engine::DrawList& list, const Gl::Target* surface, Gl::Vector2Int size) {
    int drawCalls = 0;
    if (list.View) {
        if (!_world) {
            _world.emplace(_meshes);
        }
        drawCalls = _world->Draw(list, surface);
    } else {
        Gl::BindSurface(surface, size);
        glClearColor(list.Background.R, list.Background.G, list.Background.B, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    return drawCalls + _overlay.Draw(list.Quads, surface, size);
}

} // namespace Platform
