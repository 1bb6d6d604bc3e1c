/*
 * Rebuilds a frame's list from nothing and lets listeners fill it. With a main camera, the world
 * listeners run first, and their sprites, turned from metres into pixels, are sorted into Quads
 * before the overlay listeners append theirs on top. Without one, View stays empty and only the
 * overlay is collected.
 */
#include "Engine/Drawing/DrawList.h"

#include "Engine/Core/Statics.h"
#include "Engine/Drawing/Camera.h"

#include <algorithm>

namespace Engine {

DrawList& DrawList::Current() {
    return Static<DrawList>();
}

void DrawList::Collect() {
    Scenery.clear();
    Moving.clear();
    Shadows.clear();
    Quads.clear();
    _sprites.clear();
    View.reset();
    Background = Color::Hex(0);
    if (const Camera* camera = Camera::Main()) {
        View = camera->View();
        Background = camera->Background();
        CollectingWorld.Raise(*this);
        // Stable, so that sprites of equal order stay in the order in which they were added.
        std::ranges::stable_sort(_sprites, {}, &std::pair<int, Quad>::first);
        for (const auto& [order, quad] : _sprites) {
            Quads.push_back(quad);
        }
    }
    CollectingOverlay.Raise(*this);
}

void DrawList::AddSprite(Vector3 position, Quad quad, int order) {
    // View is read unchecked, so this may be called only while there is one, as in
    // CollectingWorld.
    if (quad.Tint.A <= 0 || !View->Sees(position, glm::length(glm::max(-quad.Area.Min, quad.Area.Max)))) {
        return;
    }
    const Vector2 pixel = View->ToScreen(position);
    const float scale = View->PixelsPerMetre;
    quad.Area = {pixel + quad.Area.Min * scale, pixel + quad.Area.Max * scale};
    quad.CornerRadii *= scale;
    quad.RimWidth *= scale;
    quad.Softness *= scale;
    _sprites.emplace_back(order, quad);
}

std::uint64_t DrawList::ReserveIds(std::size_t count) {
    return std::exchange(_nextId, _nextId + count);
}

} // namespace Engine
