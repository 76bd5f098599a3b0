/*
 * Fits a section to those beyond it: gives out its edge rows, tells whether another section sits
 * on top of it, and redraws its top walls once the row above is known.
 */
#include "level/builder/section_builder.h"

namespace vorl {

Tiles SectionBuilder::BottomRowOf(const SectionSettings& settings) {
    SectionGrid grid(settings);
    if (settings.inverted) grid.InvertSectionLines();
    if (settings.removeEnemies) grid.RemoveEnemies();
    return grid.Row(0);
}

bool SectionBuilder::Carries(Vec2 origin, const SectionSettings& settings) const {
    const Vec2 top = origin_ + Vec2(0, settings_.height) * kTileSize;
    // The other origin may be off by less than half a tile, but the widths must be equal for the
    // columns to meet.
    return settings.width == settings_.width && glm::distance(origin, top) < kTileSize / 2;
}

Tiles SectionBuilder::BottomRow() const {
    // Read from the saved copy, since AddWalls clears the walls from `grid_`.
    return walled_.Row(0);
}

Tiles SectionBuilder::TopRow() const {
    return walled_.Row(settings_.height - 1);
}

void SectionBuilder::JoinAbove(Tiles row) {
    beyond_.above = std::move(row);
    for (const auto& [index, wall] : topWalls_) {
        // The section on top is built long before the hero leaves this one behind.
        if (!wall || wall->removed()) continue;
        const NeighbourMask neighbours =
            walled_.CalculateNeighboursForIndex(index, openEnds(), beyond_);
        if (neighbours != wall->neighbours) wall->Redraw(neighbours);
    }
}

}  // namespace vorl
