#pragma once

#include "engine/graphics/draw_list.h"
#include "engine/graphics/tinted.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

namespace engine {

/// A sprite on a canvas. One with a border is nine-sliced; without a sprite it is a plain rectangle.
class Image : public Tinted, public Graphic, public IMeasurable {
public:
    using FillMethod = Fill::Method;

    bool preserveAspect = false;
    FillMethod fillMethod = FillMethod::FromLeft;
    float borderScale = 1;        ///< Units of the canvas to one pixel of a sliced sprite's border.
    float alphaHitThreshold = 0;  ///< Pixels less opaque than this take no hits.

    const SpritePtr& GetSprite() const { return sprite; }
    void SetSprite(SpritePtr newSprite);
    /// Sizes the rectangle to the sprite's pixels.
    void SetNativeSize();

    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float amount) { fillAmount = Clamp01(amount); }

    /// A control's passing look, which leaves the image's own sprite and colour alone. The sprite may be null.
    void SetStateLook(SpritePtr replacement, Color tint);

    void DrawIn(DrawList& list, const Rect& rect, float opacity) const override;
    bool IsSolidAt(Vec2 point, const Rect& rect) const override;
    SizeHint Measure(Axis axis) const override;

private:
    void OnEnable() override { SetDrawn(*this, true); }
    void OnDisable() override { SetDrawn(*this, false); }

    const Sprite& ShownSprite() const;
    Rect SpriteRect(const Rect& rect) const;

    SpritePtr sprite;
    SpritePtr stateSprite;
    Color stateTint;
    float fillAmount = 1;
};

Tween TweenFill(Image& image, float amount, float duration);

}  // namespace engine
