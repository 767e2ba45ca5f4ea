/*
 * Looks the rectangle up anew on each call and caches nothing.
 */
#include "common/core/widgets/ui_element.h"

#include "engine/ui/rect_transform.h"

namespace game {

RectTransform& UIElement::ElementTransform() const {
    return RectTransform::Of(*this);
}

}  // namespace game
