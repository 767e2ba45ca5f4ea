#pragma once

#include "engine/ui/rect_transform.h"

namespace engine {

/// Cuts the children off at the object's rectangle, for the eye and for the pointer.
class RectMask : public Component {
private:
    void OnEnable() override { RectTransform::Of(*this).parts.mask = this; }
    void OnDisable() override { RectTransform::Of(*this).parts.mask = nullptr; }
};

}  // namespace engine
