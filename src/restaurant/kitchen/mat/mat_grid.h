#pragma once

#include "common/core/prelude.h"
#include "restaurant/kitchen/records/recipe_pattern.h"

namespace game {

inline constexpr int NO_SLOT = -1;

/// Where the nine slots of the mat lie, relative to the mat.
struct MatLayout {
    Vec2 gridOffset{0, 0};
    float slotSpacing = 0.5f;
    bool useCustomPositions = false;
    std::vector<Vec2> customSlotOffsets;  ///< From the grid's centre. Ignored unless there is one for every slot.
    float ingredientZStart = -0.1f;
    float ingredientZStep = -0.05f;  ///< Later slots lie nearer the viewer.
};

/// The slots of a mat at their places in the world.
class MatGrid {
public:
    MatGrid() = default;
    MatGrid(const MatLayout& layout, Vec3 matPosition);

    Vec3 SlotPosition(int slot) const { return slotPositions[slot]; }
    /// The lower slot wins a tie. `NO_SLOT` when no empty one is within reach.
    int FindNearestEmptySlot(Vec2 point, const IngredientGrid& slots) const;

private:
    std::array<Vec3, GRID_CELLS> slotPositions{};
    float reach = 0;
};

}  // namespace game
