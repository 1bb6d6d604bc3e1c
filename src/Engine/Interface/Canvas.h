#pragma once

#include "Engine/Interface/RectTransform.h"

namespace Engine {

/// The root of a tree of rectangles. It covers the screen, and is scaled so that at least the design size fits.
class Canvas final : public Element {
public:
    static constexpr Vector2 DesignSize{1080, 1920};

    /// Canvases of a higher order lie in front.
    explicit Canvas(int order = 0) : _order(order) {}

    /// Pixels to a design unit.
    static float Scale();
    /// As wide as the design and as tall as the parent: a phone's screen, or the middle of a wider one.
    static Placement CenteredColumn();

    int Order() const { return _order; }

private:
    void OnEnable() override;
    void OnDisable() override;

    int _order;
};

/// The enabled canvases, and the layout that is due on them.
class Canvases : Pinned {
public:
    Canvases();
    static Canvases& Current();

    /// From back to front.
    const std::vector<Canvas*>& All() const { return _canvases; }

    /// Lays out what has been marked. Every frame does so near its end.
    void UpdateLayout();
    /// Appends the whole interface, from back to front. The quads point into it, and are good until the next frame.
    void Draw(std::vector<Quad>& quads);

private:
    friend Canvas;
    friend RectTransform;

    void AwaitLayout(RectTransform& root) { _marked.emplace_back(&root); }

    std::vector<Canvas*> _canvases;
    std::vector<Weak<RectTransform>> _marked;
    Subscription _steps;
};

} // namespace Engine
