/*
 * Builds the sprites that show an order: single icons fitted to a size, plate tiers, and recipe
 * grids centred on their parent. Draw relies on Width for its horizontal layout, so spacing
 * changes belong there.
 */
#include "restaurant/customers/display/order_icons.h"

#include "common/core/extensions/ui_helper.h"
#include "engine/graphics/sprite_renderer.h"
#include "restaurant/kitchen/records/ingredient_data.h"
#include "restaurant/kitchen/records/sushi_recipe_data.h"

namespace game {

SpriteRenderer& AddIcon(GameObject& parent, std::string name, const OrderIcon& icon, Vec2 position, int sortingOrder) {
    SpriteRenderer& renderer = AddSprite(parent, std::move(name), icon.sprite, position, sortingOrder);
    renderer.SetColor(icon.tint);
    UIHelper::FitSpriteToSize(renderer, Vec2(icon.size));
    return renderer;
}

Color GetTierColor(PlateTier tier) {
    constexpr PerTier<Color> COLORS{Color{0.3f, 0.8f, 0.3f}, Color{0.9f, 0.2f, 0.2f}, Color{0.6f, 0.2f, 0.8f},
                                    Color{1, 0.85f, 0.2f}};
    return COLORS[tier];
}

OrderIcon TierIcon(PlateTier tier, const PerTier<SpritePtr>& plates, SpritePtr blank, float size) {
    return plates[tier] ? OrderIcon{plates[tier], size} : OrderIcon{std::move(blank), size, GetTierColor(tier)};
}

float RecipeGrids::Width(int recipeCount) const {
    // Three cells have two gaps between them, hence the one spacing taken off. With the defaults
    // one grid is 3 * 0.55 - 0.05 = 1.6 wide, and two take 3.6.
    const float one = GRID_SIDE * (slotSize + slotSpacing) - slotSpacing;
    return static_cast<float>(recipeCount) * (one + recipeSpacing) - recipeSpacing;
}

void RecipeGrids::Draw(GameObject& parent, const std::vector<const SushiRecipeData*>& recipes, int sortingOrder) const {
    for (int index = 0; index < Count(recipes); ++index) {
        // A null recipe draws nothing but keeps its place in the row.
        if (!recipes[index]) continue;
        // The right edge of this grid, less half a grid and half the row. Two default grids get
        // their middles at -1 and 1.
        const Vec2 middle(Width(index + 1) - (Width(1) + Width(Count(recipes))) / 2, 0);
        for (int slot = 0; slot < GRID_CELLS; ++slot) {
            // Slots run row by row from the top left: slot 0 is at (-1, 1), slot 5 at (1, 0), in
            // steps of one cell.
            const Vec2 position = middle + Vec2(slot % GRID_SIDE - 1, 1 - slot / GRID_SIDE) * (slotSize + slotSpacing);
            if (const IngredientData* ingredient = recipes[index]->GetSlot(slot)) {
                AddIcon(parent, Format("Slot_{0}_{1}_{2}", index, slot, ingredient->ingredientName),
                        {ingredient->TicketSprite(), slotSize}, position, sortingOrder + 1);
            } else if (emptySlotSprite) {
                AddIcon(parent, Format("EmptySlot_{0}_{1}", index, slot), {emptySlotSprite, slotSize, emptySlotColor},
                        position, sortingOrder);
            }
        }
    }
}

}  // namespace game
