/*
 * Keeps the enabled canvases sorted from back to front and turns their trees into one flat list of
 * quads. A canvas joins the shared list when enabled and leaves it when disabled. Marked roots
 * wait in a second list until UpdateLayout empties it, and Draw runs that once more, so marks made
 * after the layout step still count.
 */
#include "Engine/Interface/Canvas.h"

#include "Engine/Core/Statics.h"
#include "Engine/Drawing/DrawList.h"
#include "Engine/Input/Screen.h"
#include "Engine/Interface/EventSystem.h"
#include "Engine/Scene/Object.h"
#include "Engine/Text/Font.h"

#include <algorithm>

namespace Engine {

namespace {

void DrawTree(const RectTransform& rect, const Appearance& parent, std::vector<Quad>& quads) {
    const Appearance view = rect.Within(parent);
    // Ends the whole branch: children are not drawn either, whatever their own alpha.
    if (view.Alpha <= 0) {
        return;
    }
    for (const Element* element : rect.Elements()) {
        element->Draw(view, quads);
    }
    for (const RectTransform* child : rect.Children()) {
        DrawTree(*child, view, quads);
    }
}

} // namespace

float Canvas::Scale() {
    // The smaller ratio wins: 2160 by 1920 pixels give 2 and 1, so the scale is 1. The floor of
    // one pixel keeps it above 0 on an empty screen.
    const Vector2 ratio = glm::max(Screen::Current().Size(), Vector2(1)) / DesignSize;
    return std::min(ratio.x, ratio.y);
}

Placement Canvas::CenteredColumn() {
    return {.AnchorMin = Anchor::Bottom, .AnchorMax = Anchor::Top, .SizeDelta = {DesignSize.x, 0}};
}

void Canvas::OnEnable() {
    Element::OnEnable();
    auto& canvases = Canvases::Current()._canvases;
    // Among equal orders, the canvas enabled last lies in front.
    canvases.insert(std::ranges::upper_bound(canvases, _order, {}, &Canvas::Order), this);
    ListenWhileEnabled(Screen::Current().Changed, [this] { Rect().MarkLayout(); });
    // Touches are routed from the moment the system exists.
    EventSystem::Current();
}

void Canvas::OnDisable() {
    std::erase(Canvases::Current()._canvases, this);
    Element::OnDisable();
}

Canvases::Canvases() {
    _steps += FrameSteps::Current().Layout.Subscribe([this] { UpdateLayout(); });
    _steps += DrawList::Current().CollectingOverlay.Subscribe([this](DrawList& list) { Draw(list.Quads); });
}

Canvases& Canvases::Current() {
    return Static<Canvases>();
}

void Canvases::UpdateLayout() {
    // By index: laying one tree out may mark another.
    for (std::size_t i = 0; i < _marked.size(); ++i) {
        RectTransform* root = _marked[i].Get();
        // Clearing the flag first means that a root listed twice is laid out once. An inactive
        // root loses its mark without a layout.
        if (root != nullptr && std::exchange(root->_awaitsLayout, false) && root->Owner().IsActiveInHierarchy()) {
            root->LayOut(root->ParentSize());
        }
    }
    _marked.clear();
}

void Canvases::Draw(std::vector<Quad>& quads) {
    if (_canvases.empty()) {
        return;
    }
    UpdateLayout();
    Font::Current().TrimPages();
    for (const Canvas* canvas : _canvases) {
        DrawTree(canvas->Rect(), Appearance::OfScreen(), quads);
    }
}

} // namespace Engine
