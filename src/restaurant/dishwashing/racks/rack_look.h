#pragma once

#include "common/core/prelude.h"
#include "restaurant/kitchen/plates/dishwashable.h"

namespace game {

/// What a rack changes about the dish in one slot, remembered so that it can be undone.
class RackLook {
public:
    /// Shows the dish as `sprite` and fits its collider to that. No sprite changes nothing.
    void SwapSprite(IDishwashable& dish, const SpritePtr& sprite);
    void RestoreOriginalSprite(IDishwashable& dish);
    void Sort(IDishwashable& dish, int order);
    /// Undoes both.
    void Restore(IDishwashable& dish);

private:
    SpritePtr originalSprite;
    Vec2 originalColliderSize;
    Vec2 originalColliderOffset;
    int originalSortingOrder = 0;
};

}  // namespace game
