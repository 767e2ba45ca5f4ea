#include "engine/ui/label.h"

namespace engine {

std::optional<Rect> Label::ScreenRect() const {
    if (!IsActiveAndEnabled() || GetText().empty() || Alpha() <= 0) return {};
    const RectTransform& rect = RectTransform::Of(*this);
    return rect.VisiblePart(rect.LocalToScreen().Apply(LineBounds()));
}

SizeHint Label::Measure(Axis axis) const {
    // Rounded up, or a box of just that width could lose a word to the next line by a rounding error.
    return {.preferred = std::ceil(PreferredSize(axis == Horizontal ? 0 : Box().Width())[axis])};
}

}  // namespace engine
