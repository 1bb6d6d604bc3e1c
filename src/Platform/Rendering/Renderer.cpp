#include "Platform/Rendering/Renderer.h"

namespace Platform {

int Renderer::Draw(const Engine::DrawList& list, const Gl::Target* surface, Gl::Vector2Int size) {
    if (!list.View) {
        Gl::BindSurface(surface, size);
        glClearColor(list.Background.R, list.Background.G, list.Background.B, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        // The kept screen no longer holds the interface as it changes now.
        if (_world) {
            _world->ForgetShown();
        }
        return _overlay.Draw(list.Quads, surface, size);
    }
    // The interface is laid over the kept screen only where the world or the interface changed: elsewhere the screen
    // still holds it.
    int drawCalls = _overlay.Update(list.Quads, size);
    WorldPainter& world = World();
    drawCalls += world.Draw(list, _overlay.ChangedTiles());
    drawCalls += _overlay.LayOver(list.Quads, &world.Screen(), &world.Renewed(), true);
    world.Show(surface);
    return drawCalls;
}

void Renderer::WarmUp(Gl::Vector2Int size) {
    const Engine::Mesh box(Engine::Model{.Shapes = {{.Color = {"#FFFFFF"}}}});
    Engine::DrawList list;
    list.View = {.ScreenSize = size};
    list.Moving = {{&box.Parts().front()}};
    list.Scenery = {{list.Moving.front()}};
    list.Shadows = {{.Across = {1, 0, 0}, .Along = {0, 0, 1}}};
    World().Draw(list, {});
    World().Show(nullptr);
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
