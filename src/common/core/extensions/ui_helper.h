#pragma once

#include "common/core/prelude.h"

namespace game {

namespace UIHelper {

/// Whether an interface graphic lies under the pointer. World objects do not count.
bool IsPointerOverUI();
/// Whether `target`, or anything below it, is among the interface elements under the pointer.
bool IsPointerOverUIObject(const GameObject& target);

/// Enlarge or shrink to fit the box, keeping the sprite's aspect. Without a sprite nothing changes.
void FitImageToMaxSize(Image& image, Vec2 maxPixels);
void FitSpriteToSize(SpriteRenderer& renderer, Vec2 maxUnits);

}  // namespace UIHelper

}  // namespace game
