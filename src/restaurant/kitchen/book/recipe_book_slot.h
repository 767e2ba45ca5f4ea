#pragma once

#include "common/core/prelude.h"
#include "restaurant/day/seasons/season.h"
#include "restaurant/kitchen/records/plate_tier.h"
#include "restaurant/kitchen/records/recipe_pattern.h"

namespace game {

struct SushiRecipeData;

/// The colours and pictures that entries of the recipe book are drawn with.
struct RecipeBookStyle {
    PerTier<Color> tierColors = TIER_TINTS;
    PerTier<SpritePtr> plateSprites;
    PerSeason<SpritePtr> seasonIcons;
    Color authenticNameColor{0.6f, 0.5f, 0.4f, 1};
    Color flavorTextColor = colors::WHITE;
    Color lockedSilhouetteColor{0.3f, 0.3f, 0.3f, 0.6f};
    Color lockedNameColor{0.4f, 0.4f, 0.4f, 1};
    Color lockedDescColor{0.5f, 0.4f, 0.3f, 1};
};

/// The widgets of one entry of the recipe book. Any of them may be missing.
struct RecipeBookSlot {
    Ref<GameObject> root;
    Ref<Label> recipeName;
    Ref<Label> authenticNameText;
    Ref<Image> sushiImage;
    Ref<Image> plateImage;
    Ref<Label> descriptionText;
    std::array<Ref<Image>, GRID_CELLS> ingredientSlots;
    Ref<Label> priceText;
    std::array<Ref<Image>, ALL_SEASONS.size()> seasonIcons;
    Ref<Button> copyButton;
    const SushiRecipeData* linkedRecipe = nullptr;  ///< What the copy button copies; null for a locked recipe.

    /// A locked recipe shows as a silhouette, with the day on which it is learned.
    void Show(const SushiRecipeData& recipe, bool unlocked, const RecipeBookStyle& style);
    /// Adds the textures that `Show` shows for the recipe.
    static void ListTextures(const SushiRecipeData& recipe, const RecipeBookStyle& style,
                             std::vector<TexturePtr>& textures);
};

}  // namespace game
