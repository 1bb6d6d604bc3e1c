#pragma once

#include "Engine/Interface/Controls.h"

namespace Engine {

/// Moves a larger content behind its own rectangle by drag and wheel. It coasts after a fling and springs back from
/// beyond the ends. A RectMask beside it does the clipping.
class ScrollView final : public TouchBlocker {
public:
    struct Setup {
        /// A child with its pivot on the top edge, or on the left edge, of the view: at rest its anchored position is
        /// 0.
        RectTransform& Content;
        bool IsVertical = true;
        bool IsHorizontal = false;
    };

    explicit ScrollView(Setup setup) : _content(setup.Content), _axes(setup.IsHorizontal, setup.IsVertical) {}

    RectTransform& Content() const { return _content; }
    bool IsVertical() const { return _axes.y != 0; }
    void SetVertical(bool isVertical) { _axes.y = isVertical ? 1 : 0; }

    /// Scrolls at once, and no further than it takes, to show a rectangle of the content.
    void Reveal(const RectTransform& target);

    /// The view has moved its content, or the content has changed its size.
    Event<> Scrolled;

private:
    friend class EventSystem;

    void OnEnable() override;
    void OnDisable() override;
    void Arrange(Vector2 /*size*/) override { Wake(); }

    /// Whether there is anything to scroll to in that direction's axis.
    bool CanScroll(Vector2 direction) const;
    void BeginDrag();
    /// In pixels.
    void Drag(Vector2 move, float seconds);
    void EndDrag();
    void TurnWheel(float steps);

    Vector2 Clamped(Vector2 position) const;
    void MoveTo(Vector2 position);
    void Wake();
    void Coast(float seconds);

    RectTransform& _content;
    /// 1 where it scrolls.
    Vector2 _axes;
    Vector2 _velocity{0};
    /// Where the finger has taken the content, ends or no ends.
    std::optional<Vector2> _dragged;
    Subscription _coasting;
};

} // namespace Engine
