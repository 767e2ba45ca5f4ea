/*
 * Keeps at most one ghost for each slot and brings the ghosts into line with the mat's slots
 * whenever Refresh is called. The mat calls it after each change to its slots.
 */
#include "restaurant/kitchen/mat/recipe_guide.h"

#include "engine/graphics/sprite_renderer.h"
#include "restaurant/kitchen/mat/server_plate.h"
#include "restaurant/kitchen/records/ingredient_data.h"
#include "restaurant/kitchen/records/sushi_recipe_data.h"

namespace game {
namespace {

constexpr int FIRST_GHOST_ORDER = 5;

}  // namespace

void RecipeGuide::Show(const SushiRecipeData* recipe) {
    // Old ghosts must go first: Refresh skips a slot that already has one and would keep the
    // previous recipe's picture.
    for (int slot = 0; slot < GRID_CELLS; ++slot) RemoveGuideVisual(slot);
    activeGuideRecipe = recipe;
    Refresh();
}

void RecipeGuide::Refresh() {
    if (!activeGuideRecipe) return;
    for (int slot = 0; slot < GRID_CELLS; ++slot) {
        const IngredientData* wanted = activeGuideRecipe->GetSlot(slot);
        if (mat.Slots()[slot]) {
            RemoveGuideVisual(slot);
        } else if (wanted && !guideVisuals[slot]) {
            guideVisuals[slot] = CreateGuideVisual(slot, *wanted);
        }
    }
}

GameObject& RecipeGuide::CreateGuideVisual(int slot, const IngredientData& ingredient) const {
    SpriteRenderer& ghost =
        AddSprite(*mat.ingredientContainer, Format("Guide_{0}_{1}", slot, ingredient.ingredientName),
                  ingredient.ingredientSprite, {}, FIRST_GHOST_ORDER + slot);
    ghost.SetColor(mat.guideColor);
    // Uses the same grid position as a laid ingredient, so the ghost lies exactly where the
    // ingredient will.
    ghost.SetPosition(mat.Grid().SlotPosition(slot));
    ghost.Object().SetLocalScale({ingredient.placedScale, 1});
    return ghost.Object();
}

void RecipeGuide::RemoveGuideVisual(int slot) {
    // Empties the entry as well, so that Refresh can create a new ghost there later.
    Destroy(std::exchange(guideVisuals[slot], nullptr));
}

}  // namespace game
