#pragma once

#include "common/core/widgets/ui_element.h"
#include "engine/ui/pointer_handlers.h"

namespace game {

/// A picture that is hit only where it is opaque, and whose label's background darkens under the pointer.
class ClickableButton : public UIElement, public IHoverHandler {
public:
    Ref<Image> image;
    Ref<Image> buttonTextBackground;
    float alphaThreshold = 0.1f;

private:
    void OnStart() override;
    void OnUiPointerEnter(const PointerEvent&) override;
    void OnUiPointerExit(const PointerEvent&) override;
};

}  // namespace game
