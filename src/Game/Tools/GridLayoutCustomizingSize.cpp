/*
 * Reshapes a grid once, after its first frame, so that its columns fill its width exactly.
 */
#include "Game/Tools/GridLayoutCustomizingSize.h"

#include "Engine/Interface/Layouts.h"
#include "Engine/Timing/Routine.h"

#include <algorithm>

namespace Game::Tools {

void GridLayoutCustomizingSize::OnCreate() {
    Start(FitOnceLaidOut());
}

Engine::Routine GridLayoutCustomizingSize::FitOnceLaidOut() {
    co_await Engine::EndOfFrame();
    const float cell = _layoutGroup.CellSize().x;
    const float step = cell + _layoutGroup.Spacing().x;
    const float afterFirst = _layoutGroup.Rect().Size().x - cell;
    // Width 350, cell 100 and spacing 10 give 250 / 110, so 2 further columns, and cells of 100 +
    // 30 / 3 = 110. Below one cell's width, the single column shrinks to fit.
    const float further = std::max(std::floor(afterFirst / step), 0.0F);
    _layoutGroup.SetColumns(1 + static_cast<int>(further));
    _layoutGroup.SetCellSize(Engine::Vector2(cell + (afterFirst - further * step) / (1 + further)));
    _layoutGroup.Rect().RebuildLayout();
}

} // namespace Game::Tools
