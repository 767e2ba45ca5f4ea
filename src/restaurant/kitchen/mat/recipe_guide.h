#pragma once

#include "restaurant/kitchen/mat/mat_grid.h"

namespace game {

class ServerPlate;
struct SushiRecipeData;

/// The dark silhouettes that show a recipe in the empty slots of the mat.
class RecipeGuide {
public:
    explicit RecipeGuide(const ServerPlate& owner) : mat(owner) {}

    const SushiRecipeData* Recipe() const { return activeGuideRecipe; }
    /// Null removes the guide.
    void Show(const SushiRecipeData* recipe);
    /// Gives each empty slot of the recipe a ghost, and takes it from each filled one.
    void Refresh();

private:
    GameObject& CreateGuideVisual(int slot, const IngredientData& ingredient) const;
    void RemoveGuideVisual(int slot);

    const ServerPlate& mat;
    const SushiRecipeData* activeGuideRecipe = nullptr;
    std::array<Ref<GameObject>, GRID_CELLS> guideVisuals;
};

}  // namespace game
