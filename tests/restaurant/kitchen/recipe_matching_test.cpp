/*
 * Checks the recipe matchers on small grids written as text, with no scene or engine behind them.
 * Grid turns letters into ingredient pointers and Recipe wraps such a grid, so a recipe and a mat
 * that use the same letter share the same ingredient. The tests go from one shape, to all its
 * placements, to several copies at once, and end with the matcher that looks at counts alone.
 */
#include <gmock/gmock.h>

#include "restaurant/kitchen/records/ingredient_data.h"
#include "restaurant/kitchen/records/recipe_search.h"

namespace game {
namespace {

using testing::ElementsAre;

/// Nine letters, a row at a time: "ab./.c./...".
IngredientGrid Grid(std::string_view letters) {
    // Static, because the grids keep pointers into it: they stay valid after the call, and a
    // letter has the same address in every grid.
    static std::array<IngredientData, 26> pantry;
    IngredientGrid grid{};
    for (int cell = 0; cell < GRID_CELLS; ++cell) {
        // Adds one for each slash passed: cell 3 reads index 4 and cell 8 reads index 10. Letters
        // must be a to z, or the pantry index leaves the array.
        const char letter = letters[cell + cell / GRID_SIDE];
        if (letter == '.') continue;
        pantry[letter - 'a'].ingredientID = letter;
        grid[cell] = &pantry[letter - 'a'];
    }
    return grid;
}

SushiRecipeData Recipe(std::string_view letters, FlexibleRows flexibleRows = {}) {
    SushiRecipeData recipe;
    recipe.slots = Grid(letters);
    recipe.flexibleRows = flexibleRows;
    return recipe;
}

TEST(RecipeMatching, AShapeMatchesAnywhereButOnlyAsItIs) {
    // A flexible row belongs to the recipe and not to the mat. With row 1 flexible, ".../ab./..."
    // matches "ba./.../..." although the shape has moved up to row 0; with row 0 flexible it does
    // not. Flexibility frees the order within the row but not the ingredients, so "caa" fails for
    // "abc".
    const struct {
        const char* recipe;
        FlexibleRows flexible;
        const char* mat;
        bool matches;
    } cases[] = {
        {"ab./c../...", {}, ".../.ab/.c.", true},
        {"ab./c../...", {}, "ba./.c./...", false},
        {"ab./c../...", {}, "ab./c../..a", false},
        {"ab./c../...", {}, ".../.../...", false},
        {"a.b/.../...", {}, "acb/.../...", false},
        {"a.b/.../...", {}, "ab./.../...", false},
        {"abc/.d./...", {}, "cab/.d./...", false},
        {"abc/.d./...", {true, false, false}, ".../cab/.d.", true},
        {"abc/.d./...", {true, false, false}, "caa/.d./...", false},
        {"abc/.d./...", {true, false, false}, "cab/d../...", false},
        {"abc/.d./...", {false, true, false}, "abc/d../...", true},
        {".../ab./...", {false, true, false}, "ba./.../...", true},
        {".../ab./...", {true, false, false}, "ba./.../...", false},
    };
    for (const auto& [recipe, flexible, mat, matches] : cases) {
        EXPECT_EQ(Recipe(recipe, flexible).DoesMatch(Grid(mat)), matches) << recipe << " on " << mat;
    }
}

TEST(RecipeMatching, PlacementsComeInReadingOrderAndIgnoreTheRestOfTheMat) {
    // Placements may overlap, as 0-1 and 1-2 do. Cells 2 and 3 are no pair because a shape does
    // not wrap to the next row, and 6 and 8 have a gap between them.
    EXPECT_THAT(Recipe("aa./.../...").FindAllMatches(Grid("aaa/baa/a.a")),
                ElementsAre(Placement{0, 1}, Placement{1, 2}, Placement{4, 5}));
    EXPECT_THAT(Recipe("ab./.../...", {true}).FindAllMatches(Grid("ba./a.b/...")), ElementsAre(Placement{0, 1}));
}

TEST(RecipeMatching, CopiesMustCoverAtLeastFourCellsAndLeaveNothingOver) {
    const SushiRecipeData single = Recipe("c../.../...");
    const SushiRecipeData nigiri = Recipe(".a./.b./...");
    const std::pair<const char*, int> cases[] = {
        {"aa./bb./...", 2}, {"aaa/bbb/...", 3}, {"a../b.a/..b", 2}, {"aa./bb./c..", 0},
        {"aaa/bb./..b", 0}, {"ccc/.../...", 0}, {"ccc/c../...", 4},
    };
    // "aa./bb./..." holds two nigiri on four cells. "ccc" alone covers three cells, one too few,
    // while a fourth c makes 4 copies. A leftover c beside two nigiri spoils the match, though c
    // is a recipe itself. No match at all is read as a count of 0.
    for (const auto& [mat, count] : cases) {
        EXPECT_EQ(FindMultiMatch(std::array{&single, &nigiri}, Grid(mat)).value_or(MultiMatchResult{}).count, count)
            << mat;
    }
}

TEST(RecipeMatching, TheListMatcherIgnoresLayoutButNotCountsOrForm) {
    SushiRecipeData recipe = Recipe("aa./b../...");
    recipe.rollType = RollType::Nigiri;
    // Both lists hold three cells, but the recipe needs two a and one b; the second list has them
    // the other way round.
    EXPECT_TRUE(DoesMatchRecipe(FilledCells(Grid("b../.a./..a")), recipe));
    EXPECT_FALSE(DoesMatchRecipe(FilledCells(Grid("b../.b./..a")), recipe));
    EXPECT_FALSE(FormFilter{.side = PlateSide::A}.Admits(recipe));
    EXPECT_TRUE(FormFilter{.side = PlateSide::B}.Admits(recipe));
    // Side A alone turns a nigiri away, but naming the roll type as well lets it in.
    EXPECT_TRUE((FormFilter{PlateSide::A, RollType::Nigiri}.Admits(recipe)));
}

}  // namespace
}  // namespace game
