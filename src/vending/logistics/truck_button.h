#pragma once

#include "common/core/prelude.h"
#include "common/core/widgets/ui_element.h"

namespace game::vending {

class WarehouseTruckArea;

/// The button that calls the truck. It starts hidden, and pops in and out.
class TruckButtonUI : public UIElement {
public:
    float duration = 0.2f;
    Ease easeIn = Ease::OutBack;
    Ease easeOut = Ease::InBack;

    void Show();
    void Hide();

private:
    Tween currentTween;
    bool isVisible = false;
};

/// While the truck is out of sight in a street, holds that button at the edge of the screen behind which it stands.
class TruckOutOfViewDetector : public Component {
public:
    Ref<WarehouseTruckArea> truck;
    Ref<TruckButtonUI> truckButtonUI;
    Vec2 uiOffset;  ///< Pixels from the edge.

    static bool ShouldShowTruckButton();
    void OnTruckButtonClicked();

private:
    void OnUpdate() override;
};

}  // namespace game::vending
