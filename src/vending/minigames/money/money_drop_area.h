#pragma once

#include "common/core/prelude.h"
#include "vending/minigames/money/money_type.h"

namespace game::vending {

class MoneyDraggable;

/// A tray of the collecting box. It reports the loose pieces that lie in its trigger.
class MoneyDropArea : public Component {
public:
    std::vector<MoneyType> acceptedMoneyTypes;
    Ref<GameObject> jumpObject;  ///< Above its mouth.
    Event<MoneyDraggable&> OnMoneyDropped;

    Vec3 MoneyJumpPosition() const { return jumpObject->Position(); }

    void OnTriggerStay(Collider& other) override;
};

}  // namespace game::vending
