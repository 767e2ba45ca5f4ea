#pragma once

#include "engine/base/math.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite.h"
#include "engine/text/text.h"

namespace engine {

/// A text that stands in the world and sorts among the sprites.
class WorldText : public Text, public Renderer {
public:
    /// In world units, centred on the object. With a side of 0 the text is aligned on the object's position instead.
    Vec2 boxSize{0, 0};
    float pixelsPerUnit = ART_PIXELS_PER_UNIT;  ///< Turns the font's size into world units.

    Rect Bounds() const override;
    std::optional<Rect> ScreenRect() const override;

private:
    Rect Box() const override;
    void Draw(DrawList& list) override;
    const Component& AsComponent() const override { return *this; }

    Affine PixelsToWorld() const;
};

/// A new child of `parent` that shows a centred text. The size is in pixels of the frame, at the scale of the art.
WorldText& AddWorldText(GameObject& parent, std::string name, std::string text, Vec2 position = {}, float size = 28,
                        Color color = {1, 1, 1, 1}, int order = 0);

}  // namespace engine
