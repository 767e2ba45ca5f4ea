/*
 * Turns a pointer, world or element position into a point on the canvas, creates a message under
 * that canvas and starts it. The canvas is the only record of running messages: nothing is stored
 * here, and clearing searches its children. Messages otherwise remove themselves.
 */
#include "common/core/floating_text/floating_text_spawner.h"

#include "common/core/floating_text/floating_text_model.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/ui/rect_transform.h"

namespace game {

void FloatingTextSpawner::SpawnText(const std::string& message, Color color, const RectTransform* source,
                                    bool spawnOnPointer, std::optional<Vec3> worldPosition, float offsetY,
                                    float duration) {
    Vec2 point;
    // The pointer wins over the other places and is on by default, so a caller that passes a world
    // position or an element must also pass false here.
    if (spawnOnPointer) {
        // Without a main camera a world position cannot be projected, and the element is tried
        // instead.
        point = uiCanvasTransform->ScreenToLocal(Input::PointerPosition());
    } else if (worldPosition && Camera::Main()) {
        point = uiCanvasTransform->ScreenToLocal(Camera::Main()->WorldToScreen(*worldPosition));
    } else if (source) {
        point = Vec2(source->Object().LocalPosition());
    }
    GameObject& text = Instantiate(floatingTextPrefab, &uiCanvasTransform->Object());
    // The prefab must carry the model, since the result is used unchecked.
    text.GetComponent<FloatingTextModel>()->Play(message, color, point, offsetY, duration);
}

void FloatingTextSpawner::Clear() {
    for (FloatingTextModel* text : uiCanvasTransform->Object().GetComponentsInChildren<FloatingTextModel>()) {
        text->Object().Destroy();
    }
}

}  // namespace game
