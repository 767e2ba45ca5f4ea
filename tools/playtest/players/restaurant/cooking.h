#pragma once

#include "driver/driver.h"
#include "restaurant/kitchen/records/plate_tier.h"

namespace game {
class AssembledSushi;
class ServingPlate;
struct IngredientData;
struct SideDishData;
struct SushiRecipeData;
}  // namespace game

/// The moves of the kitchen. Each pans to where it works and clears away what is in its way.

namespace playtest {

/// What the ingredient is grilled or fried from, or null.
const game::IngredientData* RawFormOf(const game::IngredientData& cooked);

/// Cell by cell, as the book shows it.
void Lay(Driver& driver, const game::SushiRecipeData& recipe);
game::AssembledSushi& MakeSushi(Driver& driver, const game::SushiRecipeData& recipe);

/// Each returns the top plate of that tier's stack, with the food on it.
game::ServingPlate& PutOnPlate(Driver& driver, const engine::Component& food, game::PlateTier tier);
game::ServingPlate& MakeOnPlate(Driver& driver, const game::SushiRecipeData& recipe, game::PlateTier tier);
game::ServingPlate& FryOnPlate(Driver& driver, const game::SideDishData& dish, game::PlateTier tier);

/// Starts the cooker, and does not wait for it.
void PutRiceOn(Driver& driver);
void ThrowAway(Driver& driver, const engine::Component& food);

}  // namespace playtest
