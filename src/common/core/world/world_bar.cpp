/*
 * Draws a bar from up to three sprites, all sized by the style's units per pixel. Create leaves
 * the object inactive until Show, and Draw reads the progress kept by Gauge, so a new value needs
 * no further call.
 */
#include "common/core/world/world_bar.h"

#include <glm/common.hpp>

#include "engine/graphics/draw_list.h"

namespace game {

WorldBar& WorldBar::Create(GameObject* parent, std::string name, const BarStyle& style) {
    auto& bar = GameObject::CreateInactive(std::move(name), parent).AddComponent<WorldBar>();
    bar.style = style;
    bar.sortingOrder = style.sortingOrder;
    return bar;
}

Vec2 WorldBar::SizeOf(const SpritePtr& sprite) const {
    return sprite ? sprite->PixelSize() * style.unitsPerPixel : Vec2();
}

Rect WorldBar::Bounds() const {
    // The marker's centre travels to the very ends of the fill, so half of it can stick out on
    // either side.
    const Vec2 size = glm::max(SizeOf(style.background), SizeOf(style.fill)) + SizeOf(style.marker);
    return Object().LocalToWorld().Apply(Rect::Around({}, size));
}

void WorldBar::Draw(DrawList& list) {
    const Rect groove = Rect::Around({}, SizeOf(style.fill));
    if (style.background)
        list.AddSprite(*style.background, Rect::Around({}, SizeOf(style.background)), style.backgroundColor);
    if (style.fill) {
        list.AddFilled(*style.fill, groove, style.fillColor, {.amount = Progress()});
    }
    if (style.marker) {
        // A fill 200 pixels wide spans -1 to 1 at 0.01 units per pixel, so progress 0.25 puts the
        // marker at -0.5.
        const Vec2 place(Lerp(groove.min.x, groove.max.x, Progress()), 0);
        list.AddSprite(*style.marker, Rect::Around(place, SizeOf(style.marker)), style.markerColor);
    }
}

}  // namespace game
