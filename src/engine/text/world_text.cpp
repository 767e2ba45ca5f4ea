/*
 * Places a text, laid out in pixels, in the world. Drawing and bounds go through the same matrix,
 * so they stay in agreement.
 */
#include "engine/text/world_text.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/draw_list.h"

namespace engine {

Rect WorldText::Bounds() const {
    return PixelsToWorld().Apply(LineBounds());
}

std::optional<Rect> WorldText::ScreenRect() const {
    if (!IsActiveAndEnabled() || Alpha() <= 0 || Bounds().Width() <= 0) return std::nullopt;
    return FindOnScreen(*this, Bounds());
}

Rect WorldText::Box() const {
    // The layout works in pixels: a box 2 units wide at 100 pixels per unit is 200 wide here.
    return Rect::Around(Vec2(0), boxSize * pixelsPerUnit);
}

void WorldText::Draw(DrawList& list) {
    list.SetTransform(PixelsToWorld());
    DrawText(list);
}

Affine WorldText::PixelsToWorld() const {
    // The scale is on the right so that it applies first: pixels become the object's units before
    // its own transform places them.
    return Object().LocalToWorld() * Affine{{1 / pixelsPerUnit, 0}, {0, 1 / pixelsPerUnit}};
}

WorldText& AddWorldText(GameObject& parent, std::string name, std::string text, Vec2 position, float size, Color color,
                        int order) {
    auto& added = parent.AddChild(std::move(name), {position, 0}).AddComponent<WorldText>();
    added.SetText(std::move(text));
    added.SetFontSize(size);
    added.SetColor(color);
    added.sortingOrder = order;
    return added;
}

}  // namespace engine
