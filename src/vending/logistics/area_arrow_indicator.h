#pragma once

#include "common/core/prelude.h"
#include "common/core/widgets/ui_element.h"

namespace game::vending {

/// An arrow that bobs over a district of the city map. Its picture points right, and is turned to point down.
class AreaArrowIndicator : public UIElement {
public:
    float moveDistance = 150;  ///< Pixels.
    float duration = 1;
    float delay = 0;

    void RestartLoop();
    void HideArrow();

private:
    void OnCreate() override;
    void OnEnable() override { RestartLoop(); }

    Tween loopTween;
};

}  // namespace game::vending
