#pragma once

#include "common/core/prelude.h"

namespace game::vending {

class DayEndPanel;

/// The buttons that open the map and the market and end the day. They are there only while nothing else is going on.
class StreetButtons : public Component {
public:
    Ref<CanvasGroup> group;
    Ref<GameObject> marketButton;  ///< Only in the Market.
    Ref<DayEndPanel> dayEndPanel;

private:
    void OnLateUpdate() override;
    bool IsPlayerBusy() const;
};

}  // namespace game::vending
