/*
 * Creates side dish objects from either a dish record or a fried ingredient. Both ways start from
 * the same blank object; Initialize then fills sideDishData and sourceIngredient, from which
 * Present takes the name and picture.
 */
#include "restaurant/kitchen/ingredients/side_dish_item.h"

#include "engine/graphics/sprite_renderer.h"
#include "restaurant/day/progression/progression_manager.h"
#include "restaurant/kitchen/records/ingredient_data.h"
#include "restaurant/kitchen/records/side_dish_data.h"

namespace game {

SideDishItem& SideDishItem::CreateBlank(Vec3 position) {
    GameObject& object = GameObject::Create("SideDish_Unknown", nullptr, position);
    // Added before the item, so that the item's OnCreate can find it.
    auto& renderer = object.AddComponent<SpriteRenderer>();
    auto& item = object.AddComponent<SideDishItem>();
    item.spriteRenderer = renderer;
    return item;
}

SideDishItem& SideDishItem::Create(const SideDishData* data, Vec3 position) {
    SideDishItem& item = CreateBlank(position);
    item.Initialize(data);
    return item;
}

SideDishItem& SideDishItem::Create(const IngredientData* friedIngredient, Vec3 position) {
    SideDishItem& item = CreateBlank(position);
    item.Initialize(friedIngredient);
    return item;
}

void SideDishItem::OnCreate() {
    if (!spriteRenderer) spriteRenderer = GetComponent<SpriteRenderer>();
}

void SideDishItem::Initialize(const SideDishData* data) {
    sideDishData = data;
    // Null leaves the object blank, still named SideDish_Unknown and with no sprite set.
    if (!data) return;
    sourceIngredient = data->sourceIngredient;
    Present();
}

void SideDishItem::Initialize(const IngredientData* friedIngredient) {
    sourceIngredient = friedIngredient;
    if (const auto* progression = ProgressionManager::Instance()) {
        // Takes the first dish made from this ingredient. If there is none, Present falls back on
        // the ingredient's own name and picture.
        const auto dish =
            std::ranges::find(progression->allSideDishes, friedIngredient, &SideDishData::sourceIngredient);
        if (dish != progression->allSideDishes.end()) sideDishData = *dish;
    }
    Present();
}

void SideDishItem::Present() {
    std::string name = sourceIngredient ? sourceIngredient->ingredientName : "Unknown";
    SpritePtr sprite = sourceIngredient ? sourceIngredient->ingredientSprite : nullptr;
    if (sideDishData) name = sideDishData->sideDishName;
    // Name and picture fall back separately: a dish without a sprite shows its own name with the
    // ingredient's picture.
    if (sideDishData && sideDishData->sideDishSprite) sprite = sideDishData->sideDishSprite;

    Object().SetName("SideDish_" + name);
    // With no sprite from either source, the renderer keeps what it has.
    if (spriteRenderer && sprite) spriteRenderer->sprite = sprite;
}

}  // namespace game
