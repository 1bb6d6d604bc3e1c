/*
 * Measures and places the children of rows, columns and grids. The preferred sizes and Arrange
 * draw on the same helpers for widths, columns and cells, so what is measured matches what is
 * placed. Heights depend on widths, so widths are always settled first. Positions count from the
 * top left, with y growing downwards.
 */
#include "Engine/Interface/Layouts.h"

#include <algorithm>

namespace Engine {

/// How a row's width is divided.
struct HorizontalLayout::Shares {
    float PerGrow = 0;
    float Squeeze = 1;
    float Spare = 0;

    float WidthOf(const RectTransform& child) const {
        const Sizing& wanted = child.Wanted();
        // Growing outranks a width of its own, and a width of its own is never squeezed.
        if (wanted.Grow > 0) {
            return wanted.Grow * PerGrow;
        }
        return wanted.Width > 0 ? wanted.Width : child.PreferredWidth() * Squeeze;
    }
};

HorizontalLayout::Shares HorizontalLayout::Share(float width) const {
    // Each child takes one spacing below, but there is one gap fewer than children, so one is
    // added up front.
    float room = width - _flow.Padding.Total().x + _flow.Spacing;
    float asked = 0;
    float grow = 0;
    ForEachChild([&](const RectTransform& child) {
        room -= _flow.Spacing;
        if (child.Wanted().Grow > 0) {
            grow += child.Wanted().Grow;
        } else if (child.Wanted().Width > 0) {
            room -= child.Wanted().Width;
        } else {
            asked += child.PreferredWidth();
        }
    });
    room = std::max(room, 0.0F);
    // Take a spacing of 10 and three children: one 100 wide, one that prefers 150 and one that
    // grows. A width of 500 leaves a room of 380, so the last gets 230. A width of 250 leaves 130,
    // so the second shrinks to 130 and the growing one gets 0.
    if (asked > room) {
        return {.Squeeze = room / asked};
    }
    return grow > 0 ? Shares{.PerGrow = (room - asked) / grow} : Shares{.Spare = room - asked};
}

float HorizontalLayout::PreferredWidth() const {
    // Starts one spacing below zero to make up for the extra one in the loop. Without children the
    // sum is negative and is raised to 0 before the padding is added.
    float width = -_flow.Spacing;
    ForEachChild([&](const RectTransform& child) { width += child.PreferredWidth() + _flow.Spacing; });
    return std::max(width, 0.0F) + _flow.Padding.Total().x;
}

float HorizontalLayout::PreferredHeight(float width) const {
    // A child's height can depend on its width, so it is asked with the width that Arrange will
    // give it.
    const Shares shares = Share(width);
    float height = 0;
    ForEachChild(
        [&](const RectTransform& child) { height = std::max(height, child.PreferredHeight(shares.WidthOf(child))); });
    return height + _flow.Padding.Total().y;
}

void HorizontalLayout::Arrange(Vector2 size) {
    const Shares shares = Share(size.x);
    const float room = size.y - _flow.Padding.Total().y;
    float x = _flow.Padding.Left + shares.Spare * ShareBefore(_flow.Along);
    ForEachChild([&](RectTransform& child) {
        // A child without a height of its own fills the room, so Across only matters for the
        // others.
        const Vector2 own{shares.WidthOf(child), child.Wanted().Height > 0 ? child.Wanted().Height : room};
        child.PlaceInLayout({x, _flow.Padding.Top + (room - own.y) * ShareBefore(_flow.Across)}, own);
        x += own.x + _flow.Spacing;
    });
}

float VerticalLayout::WidthOf(const RectTransform& child, float width) const {
    return child.Wanted().Width > 0 ? child.Wanted().Width : width - _flow.Padding.Total().x;
}

float VerticalLayout::PreferredWidth() const {
    float width = 0;
    ForEachChild([&](const RectTransform& child) { width = std::max(width, child.PreferredWidth()); });
    return width + _flow.Padding.Total().x;
}

float VerticalLayout::PreferredHeight(float width) const {
    float height = -_flow.Spacing;
    ForEachChild(
        [&](const RectTransform& child) { height += child.PreferredHeight(WidthOf(child, width)) + _flow.Spacing; });
    return std::max(height, 0.0F) + _flow.Padding.Total().y;
}

void VerticalLayout::Arrange(Vector2 size) {
    // With a height of 400, a spacing of 10, two children of 100 and one that grows, 410 - 110 -
    // 110 - 10 leaves 180 for the last.
    float spare = size.y - _flow.Padding.Total().y + _flow.Spacing;
    float grow = 0;
    ForEachChild([&](const RectTransform& child) {
        grow += child.Wanted().Grow;
        spare -= _flow.Spacing + (child.Wanted().Grow > 0 ? 0 : child.PreferredHeight(WidthOf(child, size.x)));
    });
    // Nothing is squeezed in a column: when room is short, growing children get no height and the
    // rest run on past the end.
    spare = std::max(spare, 0.0F);

    const float room = size.x - _flow.Padding.Total().x;
    // Growing children use up the spare room, so there is none left to align with.
    float y = _flow.Padding.Top + (grow > 0 ? 0 : spare * ShareBefore(_flow.Along));
    ForEachChild([&](RectTransform& child) {
        const float width = WidthOf(child, size.x);
        const float share = child.Wanted().Grow;
        const float height = share > 0 ? spare * share / grow : child.PreferredHeight(width);
        child.PlaceInLayout({_flow.Padding.Left + (room - width) * ShareBefore(_flow.Across), y}, {width, height});
        y += height + _flow.Spacing;
    });
}

void GridLayout::SetCellSize(Vector2 size) {
    _setup.CellSize = size;
    Rect().MarkLayout();
}

void GridLayout::SetColumns(int columns) {
    _setup.Columns = columns;
    Rect().MarkLayout();
}

int GridLayout::ColumnsIn(float width) const {
    if (_setup.Columns > 0) {
        return _setup.Columns;
    }
    // Five cells of 90 have four gaps of 10, so the added spacing lets a width of 500 count as 510
    // / 100, which is 5. The result is at least 1, because the callers divide by it.
    const float room = width - _setup.Padding.Total().x + _setup.Spacing.x;
    return std::max(1, static_cast<int>(room / std::max(_setup.CellSize.x + _setup.Spacing.x, 1.0F)));
}

Vector2 GridLayout::CellIn(float width) const {
    Vector2 cell = _setup.CellSize;
    if (cell.x == 0) {
        const float room = width - _setup.Padding.Total().x + _setup.Spacing.x;
        // Four columns with a spacing of 20 in a width of 500 give 520 / 4 - 20, which is 110.
        cell.x = room / static_cast<float>(ColumnsIn(width)) - _setup.Spacing.x;
    }
    // Needs the final cell width, because the children are measured at it.
    if (cell.y == 0) {
        ForEachChild([&](const RectTransform& child) { cell.y = std::max(cell.y, child.PreferredHeight(cell.x)); });
    }
    return cell;
}

float GridLayout::PreferredHeight(float width) const {
    int count = 0;
    ForEachChild([&](const RectTransform&) { ++count; });
    const int columns = ColumnsIn(width);
    // Rounds up: 7 children in 3 columns take 3 rows. Without children there are 0 rows, and only
    // the padding remains.
    const int rows = (count + columns - 1) / columns;
    const float height = static_cast<float>(rows) * (CellIn(width).y + _setup.Spacing.y) - _setup.Spacing.y;
    return std::max(height, 0.0F) + _setup.Padding.Total().y;
}

void GridLayout::Arrange(Vector2 size) {
    const int columns = ColumnsIn(size.x);
    const Vector2 cell = CellIn(size.x);
    const Vector2 origin{_setup.Padding.Left, _setup.Padding.Top};
    int index = 0;
    ForEachChild([&](RectTransform& child) {
        // Whole-number division picks the row: in 3 columns, index 7 goes to column 1 of row 2,
        // both counted from 0.
        child.PlaceInLayout(origin + Vector2(index % columns, index / columns) * (cell + _setup.Spacing), cell);
        ++index;
    });
}

} // namespace Engine
