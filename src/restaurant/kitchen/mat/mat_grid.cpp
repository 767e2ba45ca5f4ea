/*
 * Works out the world position of each slot once, in the constructor, and searches them for the
 * nearest empty one. A mat that moves later needs a new grid.
 */
#include "restaurant/kitchen/mat/mat_grid.h"

namespace game {
namespace {

constexpr float REACH_PER_SPACING = 0.75f;

}  // namespace

MatGrid::MatGrid(const MatLayout& layout, Vec3 matPosition) : reach(REACH_PER_SPACING * layout.slotSpacing) {
    const bool custom = layout.useCustomPositions && Count(layout.customSlotOffsets) >= GRID_CELLS;
    for (int slot = 0; slot < GRID_CELLS; ++slot) {
        // Slots run row by row from the upper left. With a spacing of 0.5, slot 0 lies at (-0.5,
        // 0.5), slot 4 in the centre and slot 8 at (0.5, -0.5).
        const Vec2 regular = Vec2(slot % GRID_SIDE - 1, 1 - slot / GRID_SIDE) * layout.slotSpacing;
        const float depth = layout.ingredientZStart + layout.ingredientZStep * static_cast<float>(slot);
        slotPositions[slot] =
            matPosition + Vec3(layout.gridOffset + (custom ? layout.customSlotOffsets[slot] : regular), depth);
    }
}

int MatGrid::FindNearestEmptySlot(Vec2 point, const IngredientGrid& slots) const {
    const auto distanceTo = [&](int slot) { return Distance(point, Vec2(slotPositions[slot])); };
    int nearest = NO_SLOT;
    for (int slot = 0; slot < GRID_CELLS; ++slot) {
        // A spacing of 0.5 gives a reach of 0.375. The midpoint between four regular slots is
        // about 0.354 from each, so the grid has no dead spots inside.
        if (slots[slot] || distanceTo(slot) > reach) continue;
        if (nearest == NO_SLOT || distanceTo(slot) < distanceTo(nearest)) nearest = slot;
    }
    return nearest;
}

}  // namespace game
