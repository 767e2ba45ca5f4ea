#pragma once

#include "common/core/prelude.h"
#include "restaurant/kitchen/records/plate_tier.h"

/// The pictures that bubbles and tickets spell an order with.

namespace game {

struct SushiRecipeData;

struct OrderIcon {
    SpritePtr sprite;
    float size = 1;  ///< Of its longer side, in world units.
    Color tint;
};

SpriteRenderer& AddIcon(GameObject& parent, std::string name, const OrderIcon& icon, Vec2 position, int sortingOrder);

Color GetTierColor(PlateTier tier);
/// The tier's plate, or failing that `blank` in the tier's colour.
OrderIcon TierIcon(PlateTier tier, const PerTier<SpritePtr>& plates, SpritePtr blank, float size);

/// Lays recipes out as they go on the mat, three by three, side by side.
struct RecipeGrids {
    float slotSize = 0.5f;
    float slotSpacing = 0.05f;
    float recipeSpacing = 0.4f;
    SpritePtr emptySlotSprite;
    Color emptySlotColor{0.3f, 0.3f, 0.3f, 0.5f};

    float Width(int recipeCount) const;
    /// Centred on `parent`. Empty cells take the sorting order, ingredients the next.
    void Draw(GameObject& parent, const std::vector<const SushiRecipeData*>& recipes, int sortingOrder) const;
};

}  // namespace game
