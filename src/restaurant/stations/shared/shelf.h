#pragma once

#include "common/core/prelude.h"

/// What the jars, boxes and sacks that hold one stock item have in common.

namespace game {

struct ShelfColors {
    Color lockedColor{0.3f, 0.3f, 0.3f, 1};
    Color normalColor;
    Color lowStockColor{1, 0.8f, 0.5f, 1};
    Color outOfStockColor{0.5f, 0.5f, 0.5f, 0.7f};
    int lowStockThreshold = 3;

    /// What can still be taken against a penalty does not look sold out.
    Color For(bool isUnlocked, int stock, bool canGoNegative) const;
};

/// Switches the picture, the collider and the children. The object itself stays active, to hear of unlocks.
void SetShelfVisible(GameObject& shelf, SpriteRenderer* picture, bool visible);

/// `name` is translated already.
std::string ShelfTooltip(const std::string& name, int stock, bool canGoNegative, int penalty);

}  // namespace game
