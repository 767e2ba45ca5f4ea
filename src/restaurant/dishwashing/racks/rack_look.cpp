/*
 * Remembers what a dish looked like before a rack changed it, and puts that back. A set
 * `originalSprite` means that a swap is in force, and both swapping and restoring depend on it.
 */
#include "restaurant/dishwashing/racks/rack_look.h"

#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "restaurant/dishwashing/line/dish_handling.h"

namespace game {

void RackLook::SwapSprite(IDishwashable& dish, const SpritePtr& sprite) {
    auto* body = dish.DishObject().GetComponent<SpriteRenderer>();
    // A second swap would save the rack's picture as the original, so it is ignored.
    if (!sprite || !body || originalSprite) return;
    originalSprite = std::exchange(body->sprite, sprite);
    if (auto* box = dish.DishObject().GetComponent<BoxCollider>()) {
        // The collider takes the new picture's size, so presses match what is shown.
        originalColliderSize = std::exchange(box->size, sprite->Size());
        originalColliderOffset = std::exchange(box->offset, Vec2());
    }
}

void RackLook::RestoreOriginalSprite(IDishwashable& dish) {
    if (!originalSprite) return;
    // A saved sprite implies that the dish had a renderer when it was swapped.
    dish.DishObject().GetComponent<SpriteRenderer>()->sprite = std::exchange(originalSprite, nullptr);
    if (auto* box = dish.DishObject().GetComponent<BoxCollider>()) {
        box->size = originalColliderSize;
        box->offset = originalColliderOffset;
    }
}

void RackLook::Sort(IDishwashable& dish, int order) {
    // The old order must be read before it is overwritten.
    originalSortingOrder = DishSortingOrder(dish);
    SetDishSortingOrder(dish, order);
}

void RackLook::Restore(IDishwashable& dish) {
    RestoreOriginalSprite(dish);
    SetDishSortingOrder(dish, originalSortingOrder);
}

}  // namespace game
