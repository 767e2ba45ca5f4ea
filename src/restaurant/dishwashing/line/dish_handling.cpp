/*
 * Moves, locks and layers a dish on behalf of whichever holder has it. Moves go through MoveDish,
 * which ends the dish's earlier tweens first, while LockDish, HoldDish and LeaveLoose set dragging
 * and the collider together.
 */
#include "restaurant/dishwashing/line/dish_handling.h"

#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "restaurant/kitchen/plates/serving_plate.h"

namespace game {

Tween MoveDish(IDishwashable& dish, Vec3 position, Vec3 scale, float duration) {
    StopDish(dish);
    GameObject& object = dish.DishObject();
    // The start position and scale are captured now, after the old tweens are stopped, so the
    // glide begins where the dish stands.
    const TweenStep step = [&object, position, scale, from = object.Position(), size = object.LocalScale()](float t) {
        object.SetPosition(Lerp(from, position, t));
        object.SetLocalScale(Lerp(size, scale, t));
    };
    return MakeTween(object, duration, [step] { return step; }).SetEase(Ease::Smooth);
}

void StopDish(IDishwashable& dish) {
    KillTweens(dish.DishObject());
}

Tween ReplayArrival(IDishwashable& dish, Vec3 origin, float duration) {
    GameObject& object = dish.DishObject();
    // The destination must be read before the dish jumps to `origin`; MoveDish then takes `origin`
    // as its start.
    const Vec3 destination = object.Position();
    object.SetPosition(origin);
    return MoveDish(dish, destination, object.LocalScale(), duration);
}

void LockDish(IDishwashable& dish) {
    dish.SetDraggable(false);
    SetColliderEnabled(dish.DishObject(), false);
}

void HoldDish(IDishwashable& dish) {
    dish.SetDraggable(false);
    SetColliderEnabled(dish.DishObject(), true);
}

void LeaveLoose(IDishwashable& dish) {
    // A plate also keeps its own drag state and initial position, which must match the place where
    // it is left.
    if (auto* plate = dynamic_cast<ServingPlate*>(&dish)) {
        plate->cameFromConveyorBelt = true;
        plate->ResetDraggingState();
        plate->SetInitialPosition(plate->Position());
    }
    dish.SetDraggable(true);
    SetColliderEnabled(dish.DishObject(), true);
}

int DishSortingOrder(const IDishwashable& dish) {
    const auto* body = dish.DishObject().GetComponent<SpriteRenderer>();
    return body ? body->sortingOrder : 0;
}

void SetDishSortingOrder(IDishwashable& dish, int order) {
    // A plate layers its parts itself; the sprites of another dish all get the same order.
    if (auto* plate = dynamic_cast<ServingPlate*>(&dish)) return plate->SetSortingOrder(order);
    for (auto* sprite : dish.DishObject().GetComponentsInChildren<SpriteRenderer>()) sprite->sortingOrder = order;
}

void SetDishAlpha(IDishwashable& dish, float alpha) {
    for (auto* sprite : dish.DishObject().GetComponentsInChildren<SpriteRenderer>()) sprite->SetAlpha(alpha);
}

}  // namespace game
