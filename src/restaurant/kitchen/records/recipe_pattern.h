#pragma once

#include <array>
#include <optional>
#include <vector>

namespace game {

struct IngredientData;

inline constexpr int GRID_SIDE = 3;
inline constexpr int GRID_CELLS = GRID_SIDE * GRID_SIDE;

/// The cells of the mat or of a recipe, row by row from the top left. Null is an empty cell.
using IngredientGrid = std::array<const IngredientData*, GRID_CELLS>;
/// The cells of the mat that one copy of a recipe covers.
using Placement = std::vector<int>;
/// For each row from the top, whether its ingredients may stand in any order.
using FlexibleRows = std::array<bool, GRID_SIDE>;

/// One filled cell, counted from the top left corner of its pattern.
struct PatternItem {
    int relativeCol = 0;
    int relativeRow = 0;
    int ingredientID = 0;

    bool operator==(const PatternItem&) const = default;
};

/// A grid reduced to the shape of its filled cells, so that it can be compared wherever it lies.
struct PatternData {
    std::vector<PatternItem> items;  ///< In reading order.
    int width = 0;
    int height = 0;
    int originalMinRow = 0;
    FlexibleRows flexible{};  ///< By relative row.
};

/// The filled cells in reading order.
std::vector<const IngredientData*> FilledCells(const IngredientGrid& grid);

PatternData ExtractPattern(const IngredientGrid& slots, const FlexibleRows& flexibleRows = {});

/// Same shape and same ingredients. In a row that either side marks flexible, order and columns are free.
bool PatternsMatch(const PatternData& recipePattern, const PatternData& platePattern);

/// The cells that the pattern covers when its corner lies at the given cell, if the right ingredients are there.
std::optional<Placement> TryMatchAtPosition(const IngredientGrid& plateSlots, const PatternData& pattern, int startCol,
                                            int startRow);

}  // namespace game
