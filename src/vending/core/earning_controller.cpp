/*
 * Holds the player's balance and lets it change only through checked additions and withdrawals or
 * a reset. Each change ends in SetMoney, which stores, saves and announces the new balance. While
 * the controller is enabled, the OnItemSold event feeds straight into the additions.
 */
#include "vending/core/earning_controller.h"

#include "engine/input/input.h"
#include "vending/core/actions.h"

namespace game::vending {
namespace {

constexpr float MONEY_KEY_AMOUNT = 1000;

}  // namespace

void EarningController::IncreaseMoney(float amount) {
    if (amount <= 0) return;
    // Capped before it is stored, so the saved balance stays within the limit that Flaw checks.
    const float total = std::min(currentMoney + amount, LARGEST_BALANCE);
    Log::Info("Money earned: +{0}, Total: {1}", amount, total);
    SetMoney(total);
}

bool EarningController::DecreaseMoney(float amount) {
    if (amount <= 0) return false;
    // Spending the exact balance is allowed: 100 out of 100 leaves 0.
    if (amount > currentMoney) {
        Log::Warning("Not enough money to spend. Needed: {0}, Available: {1}", amount, currentMoney);
        return false;
    }
    Log::Info("Money spent: -{0}, Remaining: {1}", amount, currentMoney - amount);
    SetMoney(currentMoney - amount);
    return true;
}

void EarningController::OnEnable() {
    MachineActions::OnItemSold.Subscribe(this, &EarningController::IncreaseMoney);
}

void EarningController::OnStart() {
    // Sets the field directly, since a balance just read from the save need not be written back.
    // The event still has to go out so that listeners learn the loaded value.
    currentMoney = EarningSaveController::Instance()->Data.currentMoney;
    EarningActions::Invoke_OnMoneyChanged(currentMoney);
}

void EarningController::OnUpdate() {
    if (hasMoneyKey && Input::Pressed(Key::M)) IncreaseMoney(MONEY_KEY_AMOUNT);
}

void EarningController::OnDisable() {
    MachineActions::OnItemSold.Unsubscribe(this);
}

// The order matters: by the time listeners hear of the change, both Money() and the save data hold
// the new balance.
void EarningController::SetMoney(float money) {
    currentMoney = money;
    EarningSaveController::Instance()->SetEarningData(currentMoney);
    EarningActions::Invoke_OnMoneyChanged(currentMoney);
}

}  // namespace game::vending
