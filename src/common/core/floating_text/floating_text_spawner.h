#pragma once

#include "common/core/base/singletons.h"

namespace game {

/// Puts floating messages on a screen canvas.
class FloatingTextSpawner : public Singleton<FloatingTextSpawner> {
public:
    Template floatingTextPrefab;  ///< Carries a `FloatingTextModel`.
    Ref<RectTransform> uiCanvasTransform;

    /// At the first of these that is given: the pointer, a world position, an interface element, the canvas's origin.
    void SpawnText(const std::string& message, Color color, const RectTransform* source = nullptr,
                   bool spawnOnPointer = true, std::optional<Vec3> worldPosition = {}, float offsetY = 20,
                   float duration = 2);
    /// Ends every message still on the screen.
    void Clear();
};

}  // namespace game
