/*
 * Changes a machine's state at a click: adds takings, applies graffiti, lowers its cleanliness or
 * breaks it. The controller opens the panel on an owned machine and passes it along. The panel
 * keeps its own reference, which the button handlers use without a null check, so Open has to come
 * before a click. A handler that has done its work closes the panel through the controller.
 */
#include "vending/ui/machine_panels/debug_machine_info.h"

#include "engine/ui/button.h"
#include "vending/machines/conditions/machine_cleanliness.h"
#include "vending/machines/conditions/machine_durability.h"
#include "vending/machines/conditions/machine_graffiti.h"
#include "vending/machines/ownership/rent_controller.h"

namespace game::vending {
namespace {

constexpr int MIN_DOLLARS = 10;
constexpr int MAX_DOLLARS = 200;
constexpr float MIN_FRACTION = 0.05f;
constexpr float MAX_FRACTION = 0.991f;

void ClosePanel() {
    Debug_MachineInfoController::Instance()->OnClose();
}

}  // namespace

void Debug_MachineInfoPanel::Open(MachineBaseModel& machine) {
    targetMachine = machine;
}

void Debug_MachineInfoPanel::RandomMoneyCollect() {
    const int dollars = Random::Range(MIN_DOLLARS, MAX_DOLLARS + 1);
    // The fraction runs from 0.05 to 0.991 and is rounded to 5 to 99 cents, so it never carries
    // into another dollar. With 37 dollars and 42 cents the sum is (3700 + 42) / 100 = 37.42.
    const int cents = RoundToInt(Random::Range(MIN_FRACTION, MAX_FRACTION) * 100);
    targetMachine->StorageModel().AddMoney(static_cast<float>(dollars * 100 + cents) / 100);
    ClosePanel();
}

void Debug_MachineInfoPanel::ApplyGraffiti() {
    if (auto* graffiti = targetMachine->ConditionModel().GetCondition<MachineGraffiti>()) {
        graffiti->ApplyRandomGraffiti();
        ClosePanel();
    }
}

// At zero or below nothing happens and the panel stays open.
void Debug_MachineInfoPanel::LowerCleanliness() {
    if (auto* dirt = targetMachine->ConditionModel().GetCondition<MachineCleanliness>();
        dirt && dirt->Cleanliness() > 0) {
        dirt->SetCurrentCleanliness(-1);
        ClosePanel();
    }
}

void Debug_MachineInfoPanel::BreakDurability() {
    if (auto* wear = targetMachine->ConditionModel().GetCondition<MachineDurability>()) {
        wear->DecreaseToBroken();
        ClosePanel();
    }
}

void Debug_MachineInfoPanel::OnCreate() {
    moneyCollectButton->OnClick.Subscribe(this, &Debug_MachineInfoPanel::RandomMoneyCollect);
    graffitiButton->OnClick.Subscribe(this, &Debug_MachineInfoPanel::ApplyGraffiti);
    lowerCleanlinessButton->OnClick.Subscribe(this, &Debug_MachineInfoPanel::LowerCleanliness);
    breakDurabilityButton->OnClick.Subscribe(this, &Debug_MachineInfoPanel::BreakDurability);
}

void Debug_MachineInfoController::OnOpen(MachineBaseModel& machine) {
    if (targetMachine == &machine) {
        OnClose();
        return;
    }
    // A machine that is not owned is ignored, which leaves a panel already open on another machine
    // as it was.
    if (!RentController::Instance()->IsMachineOwned(machine)) return;
    targetMachine = machine;
    debugPanel->Show();
    debugPanel->FollowTarget(&machine.Object());
    debugPanel->Open(machine);
}

void Debug_MachineInfoController::OnClose() {
    targetMachine = nullptr;
    debugPanel->Hide({}, true);
}

}  // namespace game::vending
