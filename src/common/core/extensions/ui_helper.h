#pragma once

#include "common/core/prelude.h"

namespace game {

namespace UIHelper {

/// Whether an interface graphic lay under the pointer when this frame's input reached the interface, before any
/// control acted on it. World objects do not count. A press that closes a panel stays the panel's, even when it comes
/// up within the same frame and the world under the pointer is bare by the time this is asked.
bool IsPointerOverUI();
/// Whether `target`, or anything below it, is among the interface elements under the pointer.
bool IsPointerOverUIObject(const GameObject& target);

/// Enlarge or shrink to fit the box, keeping the sprite's aspect. Without a sprite nothing changes.
void FitImageToMaxSize(Image& image, Vec2 maxPixels);
void FitSpriteToSize(SpriteRenderer& renderer, Vec2 maxUnits);

}  // namespace UIHelper

}  // namespace game
