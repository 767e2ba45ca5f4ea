/*
 * Colours, hides and describes a shelf that holds one stock item.
 */
#include "restaurant/stations/shared/shelf.h"

#include "common/core/tooltips/tooltip_text.h"
#include "common/frontend/localization/translate.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"

namespace game {

// A lock outranks the stock. With the default threshold of 3, a stock of 3 is low and 4 is normal.
// A stock of 0 or -2 is normal when it may go negative, and sold out otherwise.
Color ShelfColors::For(bool isUnlocked, int stock, bool canGoNegative) const {
    if (!isUnlocked) return lockedColor;
    if (stock <= 0) return canGoNegative ? normalColor : outOfStockColor;
    return stock <= lowStockThreshold ? lowStockColor : normalColor;
}

void SetShelfVisible(GameObject& shelf, SpriteRenderer* picture, bool visible) {
    if (picture) picture->SetEnabled(visible);
    SetColliderEnabled(shelf, visible);
    for (GameObject* child : shelf.ChildrenSnapshot()) child->SetActive(visible);
}

// The penalty shows only from zero down, where each further use costs it.
std::string ShelfTooltip(const std::string& name, int stock, bool canGoNegative, int penalty) {
    if (stock > 0) return tooltip::WithNote(name, Format("x{0}", stock));
    if (!canGoNegative) return tooltip::WithNote(name, T("Out of Stock!"));
    return tooltip::WithNote(name, Format("x{0} | {1}: ¥{2}/{3}", stock, T("Penalty"), penalty, T("use")));
}

}  // namespace game
