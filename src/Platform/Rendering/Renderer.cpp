#include "Platform/Rendering/Renderer.h"

namespace Platform {

int Renderer::Draw(const Engine::DrawList& list, const Gl::Target* surface, Gl::Vector2Int size) {
    int drawCalls = 0;
    if (list.View) {
        drawCalls = World().Draw(list, surface);
    } else {
        Gl::BindSurface(surface, size);
        glClearColor(list.Background.R, list.Background.G, list.Background.B, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    return drawCalls + _overlay.Draw(list.Quads, surface, size);
}

void Renderer::WarmUp(Gl::Vector2Int size) {
    const Engine::Mesh box(Engine::Model{.Shapes = {{.Color = {"#FFFFFF"}}}});
    Engine::DrawList list;
    list.View = {.ScreenSize = size};
    list.Moving = {{&box.Parts().front()}};
    list.Scenery = {{list.Moving.front()}};
    list.Shadows = {{.Across = {1, 0, 0}, .Along = {0, 0, 1}}};
    World().Draw(list, nullptr);
    // What it painted is of no use, and its view, taken for a zoom, would have the next frames stretch the scenery.
    _world->Forget();
}

void Renderer::Forget() {
    if (_world) {
        _world->Forget();
    }
    _overlay.Forget();
}

WorldPainter& Renderer::World() {
    return _world ? *_world : _world.emplace(_meshes);
}

} // namespace Platform
