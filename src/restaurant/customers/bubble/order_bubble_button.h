#pragma once

#include "common/core/prelude.h"

namespace game {

/// The yes or the no inside the bubble of an order that awaits acceptance.
class OrderBubbleButton : public Component {
public:
    bool isAcceptButton = true;
    float clickScale = 0.9f;
    float hoverScale = 1.1f;

    void OnPointerEnter() override { ScaleBy(hoverScale); }
    void OnPointerExit() override { ScaleBy(1); }
    void OnPointerDown() override { ScaleBy(clickScale); }
    void OnPointerUp() override;

private:
    void OnCreate() override { originalScale = Object().LocalScale(); }
    void ScaleBy(float factor) { Object().SetLocalScale(originalScale * factor); }

    Vec3 originalScale{1};
};

}  // namespace game
