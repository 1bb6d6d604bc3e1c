#pragma once

#include "Scenes/Theme/Builders.h"

namespace Scenes::Theme {

struct RowsShape {
    /// The most children in a row. The rows are filled as evenly as can be.
    int Columns = 1;
    /// With a width of 0, the children of a row share all of it.
    Engine::Vector2 CellSize{0};
};

/// A grid that leaves no hole, however many children it has.
Object& CenteredRows(Object& parent, std::string name, RowsShape shape);

} // namespace Scenes::Theme
