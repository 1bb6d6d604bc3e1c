/*
 * Switches the content of list rows on and off by their distance from the viewport. A change in a
 * row, a long enough scroll or a change of the screen asks for a redraw, which waits for the end
 * of the frame and then calls SetRender on each row.
 */
#include "Zelt/UI/LayoutGroup.h"

#include "Engine/Input/Screen.h"
#include "Engine/Interface/ScrollView.h"
#include "Engine/Scene/Object.h"
#include "Engine/Timing/Routine.h"

#include <cmath>

namespace Zelt::UI::LayoutGroup {

Engine::RectTransform& LayoutItem::Rect() const {
    return Engine::RectTransform::Of(Owner());
}

void LayoutItem::SetActive(bool isActive) {
    Owner().SetActive(isActive);
    Changed.Raise();
}

void LayoutItem::SetRender(bool isRendered) {
    // An inactive row is left alone, so OnShown never comes for a row that is disabled.
    if (!Owner().IsActiveInHierarchy() || _main.IsActive() == isRendered) {
        return;
    }
    _main.SetActive(isRendered);
    SetShown(isRendered);
    Changed.Raise();
}

void LayoutItem::SetSiblingIndex(int index) {
    Owner().SetSiblingIndex(index);
    if (Owner().IsActiveInHierarchy()) {
        Rerender();
    }
}

void LayoutItem::Rerender() {
    if (!_announcing.IsRunning()) {
        _announcing = Start(AnnounceAtEndOfFrame());
    }
}

void LayoutItem::SetShown(bool isShown) {
    // OnEnable and SetRender can report the same state one after the other; only a real change
    // passes.
    if (std::exchange(_isShown, isShown) == isShown) {
        return;
    }
    if (isShown) {
        OnShown();
    } else {
        OnHidden();
    }
}

Engine::Routine LayoutItem::AnnounceAtEndOfFrame() {
    co_await Engine::EndOfFrame();
    Changed.Raise();
}

void VerticalLayoutGroupDisplay::Add(LayoutItem& item) {
    ListenForLife(item.Changed, [this] { Redraw(); });
    // Without this, the next redraw would reach a row that is gone.
    ListenForLife(item.Destroyed, [this](LayoutItem& gone) { std::erase(_items, &gone); });
    _items.push_back(&item);
}

void VerticalLayoutGroupDisplay::OnCreate() {
    ListenForLife(_scrollRect.Scrolled, [this] { FollowScroll(); });
    ListenForLife(Engine::Screen::Current().Changed, [this] { Redraw(); });
}

void VerticalLayoutGroupDisplay::OnEnable() {
    // Rows may have moved while the list was hidden, so it redraws even where it has not scrolled.
    FollowScroll();
    Redraw();
}

void VerticalLayoutGroupDisplay::FollowScroll() {
    const float y = _scrollRect.Content().AnchoredY();
    // Measured from the last position that was taken, not from the last call, so slow scrolling
    // adds up: from 0, moves of 8 redraw at 24.
    if (std::abs(_previousStep - y) >= Step) {
        _previousStep = y;
        Redraw();
    }
}

void VerticalLayoutGroupDisplay::Redraw() {
    // A request made while the list is hidden is dropped, and OnEnable makes up for it.
    if (!_pendingRedraw.IsRunning() && Owner().IsActiveInHierarchy()) {
        _pendingRedraw = Start(RenderAtEndOfFrame());
    }
}

Engine::Routine VerticalLayoutGroupDisplay::RenderAtEndOfFrame() {
    // Only then do the items stand where this frame will show them.
    co_await Engine::EndOfFrame();
    const float top = _previousStep;
    const float bottom = top + _scrollRect.Rect().Size().y;
    // By index: a row that is shown may add another.
    for (std::size_t i = 0; i < _items.size(); ++i) {
        const Engine::RectTransform& rect = _items[i]->Rect();
        const float depth = -rect.AnchoredY();
        const float height = rect.Size().y;
        // With top at 100, bottom at 500 and a height of 50, rows at depths from 50 to 550 are
        // rendered.
        _items[i]->SetRender(depth + height >= top && depth - height <= bottom);
    }
}

} // namespace Zelt::UI::LayoutGroup
