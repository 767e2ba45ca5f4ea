#pragma once

#include "engine/text/text.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

namespace engine {

/// A text in the interface, boxed by its object's rectangle.
class Label : public Text, public Graphic, public IMeasurable {
public:
    std::optional<Rect> ScreenRect() const override;

    void DrawIn(DrawList& list, const Rect& /*rect*/, float opacity) const override { DrawText(list, opacity); }
    /// The width of the unwrapped text; the height of the text wrapped at the present width.
    SizeHint Measure(Axis axis) const override;

private:
    void OnEnable() override { SetDrawn(*this, true); }
    void OnDisable() override { SetDrawn(*this, false); }
    Rect Box() const override { return RectTransform::Of(*this).LocalRect(); }
    void OnTextChanged() override { MarkLayoutDirty(Object()); }
};

}  // namespace engine
