/*
 * Lays children out in centred rows whose lengths differ by one at most. PreferredHeight and
 * Arrange both count the rows with RowsFor, so the height asked for is the height that gets
 * filled.
 */
#include "Scenes/Theme/CenteredRows.h"

namespace Scenes::Theme {

namespace {

class CenteredRowsLayout final : public Engine::LayoutGroup {
public:
    explicit CenteredRowsLayout(RowsShape shape) : _shape(shape) {}

    float PreferredHeight(float) const override {
        // The last row has no gap below it. Without children this would be -Gap, hence the floor
        // of 0.
        return std::max(0.0F, static_cast<float>(RowsFor(Cells().size())) * (_shape.CellSize.y + Gap) - Gap);
    }

    void Arrange(Engine::Vector2 size) override {
        const std::vector<Engine::RectTransform*> cells = Cells();
        auto next = cells.begin();
        float top = 0;
        for (auto rowsLeft = RowsFor(cells.size()); rowsLeft > 0; --rowsLeft) {
            // Shares the remaining cells among the remaining rows, rounding up: 7 cells in 3
            // columns make rows of 3, 2 and 2.
            const auto rowEnd = next + (cells.end() - next + rowsLeft - 1) / rowsLeft;
            const auto count = static_cast<float>(rowEnd - next);
            const float step = _shape.CellSize.x > 0 ? _shape.CellSize.x + Gap : (size.x + Gap) / count;
            // A step includes a gap, so the width gets one more to match. Three cells of 100 in a
            // width of 620 start at 140, 260 and 380.
            for (float left = (size.x + Gap - count * step) / 2; next != rowEnd; ++next, left += step) {
                (*next)->PlaceInLayout({left, top}, {step - Gap, _shape.CellSize.y});
            }
            top += _shape.CellSize.y + Gap;
        }
    }

private:
    std::vector<Engine::RectTransform*> Cells() const {
        std::vector<Engine::RectTransform*> cells;
        ForEachChild([&cells](Engine::RectTransform& child) { cells.push_back(&child); });
        return cells;
    }

    // Rounds up; Columns must be at least 1.
    int RowsFor(std::size_t cells) const { return (static_cast<int>(cells) + _shape.Columns - 1) / _shape.Columns; }

    RowsShape _shape;
};

} // namespace

Object& CenteredRows(Object& parent, std::string name, RowsShape shape) {
    return Box(parent, std::move(name)).Add<CenteredRowsLayout>(shape).Owner();
}

} // namespace Scenes::Theme
