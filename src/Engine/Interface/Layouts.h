#pragma once

#include "Engine/Interface/RectTransform.h"

namespace Engine {

/// Start is the left, or the top.
enum class Align { Start, Center, End };

/// The share of the spare room that goes before what is aligned.
constexpr float ShareBefore(Align align) {
    return static_cast<float>(align) / 2;
}

/// How a row or a column spaces its children.
struct Flow {
    float Spacing = 0;
    Insets Padding;
    /// Where the children stand in the group's direction when none of them grows.
    Align Along = Align::Start;
    /// Where a child stands that has its own size across the group.
    Align Across = Align::Center;
};

/// Places the children that are active and not pinned, by their Sizing.
class LayoutGroup : public Element {
public:
    bool PlacesChildren() const final { return true; }

protected:
    template <class Visit>
    void ForEachChild(Visit visit) const {
        for (RectTransform* child : Rect().Children()) {
            if (!child->IsPinned()) {
                visit(*child);
            }
        }
    }
};

/// From left to right. When room is short, the children without a width of their own give way.
class HorizontalLayout final : public LayoutGroup {
public:
    using Setup = Flow;
    explicit HorizontalLayout(Flow flow) : _flow(flow) {}

    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;
    void Arrange(Vector2 size) override;

private:
    struct Shares;
    Shares Share(float width) const;

    Flow _flow;
};

/// From top to bottom.
class VerticalLayout final : public LayoutGroup {
public:
    using Setup = Flow;
    explicit VerticalLayout(Flow flow) : _flow(flow) {}

    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;
    void Arrange(Vector2 size) override;

private:
    float WidthOf(const RectTransform& child, float width) const;

    Flow _flow;
};

/// Equal cells, in rows from the top left.
class GridLayout final : public LayoutGroup {
public:
    struct Setup {
        /// With a number of columns, a width of 0 shares the grid's. A height of 0 is that of the tallest child.
        Vector2 CellSize{0};
        Vector2 Spacing{0};
        /// 0 for as many as fit.
        int Columns = 0;
        Insets Padding;
    };

    explicit GridLayout(Setup setup) : _setup(setup) {}

    Vector2 CellSize() const { return _setup.CellSize; }
    void SetCellSize(Vector2 size);
    Vector2 Spacing() const { return _setup.Spacing; }
    int Columns() const { return _setup.Columns; }
    void SetColumns(int columns);

    float PreferredHeight(float width) const override;
    void Arrange(Vector2 size) override;

private:
    int ColumnsIn(float width) const;
    Vector2 CellIn(float width) const;

    Setup _setup;
};

} // namespace Engine
