#pragma once

#include "Engine/Scene/Component.h"

#include <vector>

namespace Engine {
class RectTransform;
class ScrollView;
} // namespace Engine

namespace Zelt::UI::LayoutGroup {

/// A row of a long list, whose content is switched off while it is far from view. Give its rectangle a height of its
/// own, or the list collapses as rows go off.
class LayoutItem : public Engine::Component {
public:
    struct Setup {
        /// The row's content: a child.
        Engine::Object& Main;
    };

    explicit LayoutItem(Setup setup) : _main(setup.Main) {}

    Engine::RectTransform& Rect() const;
    void SetActive(bool isActive);
    void SetRender(bool isRendered);
    void SetSiblingIndex(int index);
    /// Raises Changed at the end of the frame, once however often it is called.
    void Rerender();

    Engine::Event<> Changed;
    Engine::Event<LayoutItem&> Destroyed;

protected:
    /// In turns, as the row is enabled or comes near the view, and as it is disabled or leaves it.
    virtual void OnShown() {}
    virtual void OnHidden() {}
    void OnDestroy() override { Destroyed.Raise(*this); }

private:
    void OnEnable() final { SetShown(true); }
    void OnDisable() final { SetShown(false); }
    void SetShown(bool isShown);
    Engine::Task<void> AnnounceAtEndOfFrame();

    Engine::Object& _main;
    Engine::JobHandle _announcing;
    bool _isShown = false;
};

/// On the content of a scroll view: renders only the items near the viewport, at most once a frame.
class VerticalLayoutGroupDisplay final : public Engine::Component {
public:
    struct Setup {
        /// Its rectangle is the viewport.
        Engine::ScrollView& ScrollRect;
    };

    explicit VerticalLayoutGroupDisplay(Setup setup) : _scrollRect(setup.ScrollRect) {}

    void Add(LayoutItem& item);

private:
    static constexpr float Step = 20;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { _pendingRedraw.Stop(); }
    void FollowScroll();
    void Redraw();
    Engine::Task<void> RenderAtEndOfFrame();

    Engine::ScrollView& _scrollRect;
    std::vector<LayoutItem*> _items;
    Engine::JobHandle _pendingRedraw;
    /// Far enough from the top for the first step to redraw.
    float _previousStep = -30;
};

} // namespace Zelt::UI::LayoutGroup
