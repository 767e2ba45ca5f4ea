#pragma once

#include "common/core/prelude.h"

namespace game::vending {

class MachineBaseModel;

/// The sales money that waits in a machine until the player collects it, shown on the machine's front while there is
/// any, so that the street itself tells what a machine holds. It pops when the amount grows, and gives way to the
/// machine's menu, which shows the amount itself, and to a mini-game, whose veil it would show through.
class TakingsSign : public Component {
public:
    Ref<MachineBaseModel> machine;
    Ref<GameObject> sign;
    Ref<WorldText> amountText;

private:
    void OnStart() override;
    void OnLateUpdate() override;

    float shownCents = 0;
    bool isShown = false;
};

}  // namespace game::vending
