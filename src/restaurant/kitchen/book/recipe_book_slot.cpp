/*
 * Fills one recipe book entry from a recipe and the shared style, and lists the textures such an
 * entry needs. Names, description and pictures go through ShowText and ShowPicture, which skip a
 * missing widget and hide one with nothing to show, so showing another recipe leaves no remains of
 * the last. A locked recipe gets other colours, an unlock line as its description and no seasons.
 */
#include "restaurant/kitchen/book/recipe_book_slot.h"

#include "common/frontend/localization/translate.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "restaurant/day/progression/progression_manager.h"
#include "restaurant/kitchen/records/ingredient_data.h"
#include "restaurant/kitchen/records/sushi_recipe_data.h"

namespace game {
namespace {

void ShowText(Label* label, const std::string& text, Color color) {
    if (!label) return;
    SetDynamicText(label, text);
    label->SetColor(color);
    SetActive(label, !text.empty());
}

void ShowPicture(Image* image, const SpritePtr& sprite, Color tint = colors::WHITE) {
    if (!image) return;
    image->SetSprite(sprite);
    image->SetColor(tint);
    image->preserveAspect = true;
    SetActive(image, sprite != nullptr);
}

/// -1 when no day teaches the recipe.
int FindUnlockDay(const SushiRecipeData& recipe) {
    const auto* progression = ProgressionManager::Instance();
    if (!progression) return -1;
    for (const DayProgressionData* day : progression->dayConfigs) {
        // The first match in the order of dayConfigs wins: a recipe listed under day 3 and then
        // day 5 gives 3.
        if (Contains(day->unlockRecipes, &recipe)) return day->dayNumber;
    }
    return -1;
}

std::string UnlockText(const SushiRecipeData& recipe) {
    const int day = FindUnlockDay(recipe);
    // Both -1 and a day number of 0 lead to the text without a day.
    return day > 0 ? Format("{0} {1}", T("This recipe is unlocked on day"), day) : T("This recipe is not yet unlocked");
}

}  // namespace

void RecipeBookSlot::Show(const SushiRecipeData& recipe, bool unlocked, const RecipeBookStyle& style) {
    ShowText(recipeName, T(recipe.recipeName), unlocked ? style.tierColors[recipe.plateTier] : style.lockedNameColor);
    ShowText(authenticNameText, T(recipe.authenticName), unlocked ? style.authenticNameColor : style.lockedNameColor);
    ShowText(descriptionText, unlocked ? T(recipe.recipeDescription) : UnlockText(recipe),
             unlocked ? style.flavorTextColor : style.lockedDescColor);
    SetDynamicText(priceText, Format("{0}¥", recipe.basePrice));

    const Color tint = unlocked ? colors::WHITE : style.lockedSilhouetteColor;
    ShowPicture(sushiImage, recipe.recipeSprite, tint);
    // No tint is passed, so the plate keeps its own colours even under a silhouette.
    ShowPicture(plateImage, style.plateSprites[recipe.plateTier]);
    for (int cell = 0; cell < GRID_CELLS; ++cell) {
        const IngredientData* ingredient = recipe.GetSlot(cell);
        // An empty cell passes a null sprite, which hides its image and leaves a gap in the grid.
        ShowPicture(ingredientSlots[cell], ingredient ? ingredient->TicketSprite() : nullptr, tint);
    }
    // For a locked recipe the list is empty, so the loop below hides all the icons.
    const std::vector<Season> seasons = unlocked ? recipe.GetAvailableSeasons() : std::vector<Season>();
    for (int icon = 0; icon < Count(seasonIcons); ++icon) {
        // Icons fill up from index 0. With two seasons, icons 0 and 1 show and the others are
        // hidden.
        ShowPicture(seasonIcons[icon], HasIndex(seasons, icon) ? style.seasonIcons[seasons[icon]] : nullptr);
    }

    SetActive(copyButton, unlocked);
    // Keeps the address and not a copy, so the recipe must live as long as the slot refers to it.
    linkedRecipe = unlocked ? &recipe : nullptr;
}

void RecipeBookSlot::ListTextures(const SushiRecipeData& recipe, const RecipeBookStyle& style,
                                  std::vector<TexturePtr>& textures) {
    // Null sprites are skipped but repeats are kept: an ingredient in three cells adds its texture
    // three times.
    const auto add = [&textures](const SpritePtr& sprite) {
        if (sprite) textures.push_back(sprite->texture);
    };
    add(recipe.recipeSprite);
    add(style.plateSprites[recipe.plateTier]);
    for (int cell = 0; cell < GRID_CELLS; ++cell) {
        if (const IngredientData* ingredient = recipe.GetSlot(cell)) add(ingredient->TicketSprite());
    }
    // Lock state plays no part here, so the list covers the unlocked look, which shows the season
    // icons.
    for (const Season season : recipe.GetAvailableSeasons()) add(style.seasonIcons[season]);
}

}  // namespace game
