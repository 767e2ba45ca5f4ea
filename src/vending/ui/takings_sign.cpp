#include "vending/ui/takings_sign.h"

#include "common/core/extensions/tween_transform_extension.h"
#include "engine/text/world_text.h"
#include "vending/machines/machine_model.h"

namespace game::vending {

void TakingsSign::OnStart() {
    sign->SetActive(false);
}

void TakingsSign::OnLateUpdate() {
    const bool isWorking = machine->IsUnlocked() && machine->SetupState() == MachineSetupState::SetupCompleted;
    const float cents = isWorking ? std::round(machine->StorageModel().StoredMoney() * 100) : 0;
    if (cents == shownCents) return;
    const bool grew = cents > shownCents;
    shownCents = cents;
    sign->SetActive(cents > 0);
    if (cents <= 0) return;
    amountText->SetText(Format("${0:F2}", cents / 100));
    if (grew) PunchScale(*sign);
}

}  // namespace game::vending
