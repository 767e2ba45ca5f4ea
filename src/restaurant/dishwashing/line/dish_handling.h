#pragma once

#include "common/core/prelude.h"
#include "restaurant/kitchen/plates/dishwashable.h"

/// What every holder on the wash line does to a plate or a cup.

namespace game {

/// Glides the dish to a place and a scale. It replaces the dish's last move, so two holders never pull at one dish.
Tween MoveDish(IDishwashable& dish, Vec3 position, Vec3 scale, float duration);
void StopDish(IDishwashable& dish);
/// Shows a dish that was put down at once on its way there from `origin`.
Tween ReplayArrival(IDishwashable& dish, Vec3 origin, float duration);

/// The player can neither drag nor press it.
void LockDish(IDishwashable& dish);
/// A press on it goes to the station that holds it.
void HoldDish(IDishwashable& dish);
/// For a dish that no holder has room for: it stays where it is, and the player can pick it up.
void LeaveLoose(IDishwashable& dish);

int DishSortingOrder(const IDishwashable& dish);
/// Brings along whatever lies on or in the dish.
void SetDishSortingOrder(IDishwashable& dish, int order);
void SetDishAlpha(IDishwashable& dish, float alpha);

}  // namespace game
