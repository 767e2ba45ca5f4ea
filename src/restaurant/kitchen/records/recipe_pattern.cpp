/*
 * Compares layouts by shape and ingredient, wherever they lie on the grid. ExtractPattern moves
 * the filled cells to the top left corner of their bounding box, and PatternsMatch compares two
 * such shapes row by row. TryMatchAtPosition lays a shape on the mat at a given corner and lets
 * PatternsMatch judge the ingredients found under it. The reading order of the items gives the top
 * and bottom rows and lets fixed rows be compared as plain lists.
 */
#include "restaurant/kitchen/records/recipe_pattern.h"

#include <algorithm>
#include <iterator>

#include "restaurant/kitchen/records/ingredient_data.h"

namespace game {
namespace {

std::vector<PatternItem> Row(const PatternData& pattern, int row) {
    std::vector<PatternItem> items;
    std::ranges::copy_if(pattern.items, std::back_inserter(items),
                         [row](const PatternItem& item) { return item.relativeRow == row; });
    return items;
}

// A flexible row ignores columns but still counts duplicates: IDs 1, 1, 2 match 2, 1, 1 but not 1,
// 2, 2.
bool RowsMatch(const std::vector<PatternItem>& a, const std::vector<PatternItem>& b, bool flexible) {
    if (!flexible) return a == b;
    return std::ranges::is_permutation(a, b, {}, &PatternItem::ingredientID, &PatternItem::ingredientID);
}

}  // namespace

std::vector<const IngredientData*> FilledCells(const IngredientGrid& grid) {
    std::vector<const IngredientData*> filled;
    std::ranges::remove_copy(grid, std::back_inserter(filled), nullptr);
    return filled;
}

PatternData ExtractPattern(const IngredientGrid& slots, const FlexibleRows& flexibleRows) {
    PatternData pattern;
    for (int cell = 0; cell < GRID_CELLS; ++cell) {
        if (slots[cell]) pattern.items.push_back({cell % GRID_SIDE, cell / GRID_SIDE, slots[cell]->ingredientID});
    }
    if (pattern.items.empty()) return pattern;

    // Columns need a search, while reading order puts the top row first and the bottom row last.
    // minmax returns copies, so the loop below can shift the items without changing leftmost.
    // Cells 4 and 5 give width 2 and height 1.
    const auto [leftmost, rightmost] = std::ranges::minmax(pattern.items, {}, &PatternItem::relativeCol);
    pattern.originalMinRow = pattern.items.front().relativeRow;
    pattern.width = rightmost.relativeCol - leftmost.relativeCol + 1;
    pattern.height = pattern.items.back().relativeRow - pattern.originalMinRow + 1;
    for (PatternItem& item : pattern.items) {
        item.relativeCol -= leftmost.relativeCol;
        item.relativeRow -= pattern.originalMinRow;
    }
    // The flags move up with the rows: if the top filled row is 1, its flag lands at index 0.
    std::copy(flexibleRows.begin() + pattern.originalMinRow, flexibleRows.end(), pattern.flexible.begin());
    return pattern;
}

bool PatternsMatch(const PatternData& recipePattern, const PatternData& platePattern) {
    if (recipePattern.width != platePattern.width || recipePattern.height != platePattern.height) return false;
    for (int row = 0; row < recipePattern.height; ++row) {
        const bool flexible = recipePattern.flexible[row] || platePattern.flexible[row];
        if (!RowsMatch(Row(recipePattern, row), Row(platePattern, row), flexible)) return false;
    }
    return true;
}

// The caller keeps startCol plus the pattern's width within GRID_SIDE, as FindAllMatches does,
// since a cell number alone cannot tell a column overrun from the next row.
std::optional<Placement> TryMatchAtPosition(const IngredientGrid& plateSlots, const PatternData& pattern, int startCol,
                                            int startRow) {
    Placement covered;
    PatternData underneath = pattern;
    for (PatternItem& item : underneath.items) {
        const int cell = (startRow + item.relativeRow) * GRID_SIDE + startCol + item.relativeCol;
        if (cell < 0 || cell >= GRID_CELLS || !plateSlots[cell]) return std::nullopt;
        item.ingredientID = plateSlots[cell]->ingredientID;
        covered.push_back(cell);
    }
    if (!PatternsMatch(pattern, underneath)) return std::nullopt;
    return covered;
}

}  // namespace game
