/*
 * Asks the event system what lies under the pointer, and scales sprites to fit a box: images by
 * their size in pixels, world sprites by their size in units.
 */
#include "common/core/extensions/ui_helper.h"

#include "engine/graphics/sprite_renderer.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"

namespace game {
namespace {

Vec2 FitInto(Vec2 size, Vec2 box) {
    // The smaller ratio wins so that neither side sticks out: 200 by 100 into 50 by 50 scales by
    // 0.25, to 50 by 25. Neither side of `size` may be 0.
    return size * std::min(box.x / size.x, box.y / size.y);
}

}  // namespace

bool UIHelper::IsPointerOverUI() {
    return EventSystem::IsPointerOverUI();
}

bool UIHelper::IsPointerOverUIObject(const GameObject& target) {
    return std::ranges::any_of(EventSystem::RaycastAll(Input::PointerPosition()),
                               [&](const PointerHit& hit) { return hit.object->IsWithin(target); });
}

void UIHelper::FitImageToMaxSize(Image& image, Vec2 maxPixels) {
    if (image.GetSprite()) RectTransform::Of(image).SetSize(FitInto(image.GetSprite()->PixelSize(), maxPixels));
}

void UIHelper::FitSpriteToSize(SpriteRenderer& renderer, Vec2 maxUnits) {
    if (renderer.sprite) renderer.size = FitInto(renderer.sprite->Size(), maxUnits);
}

}  // namespace game
