/*
 * Turns a machine's state into the menu's texts, buttons and height, and starts the chores chosen
 * there. The controller passes the state in. SetActionButtons stores the machine that the chore
 * clicks use without a null check, so it has to run before them. Each chore click looks its
 * condition up again and does nothing if the machine has none.
 */
#include "vending/ui/machine_panels/machine_info_panel.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "vending/machines/conditions/machine_cleanliness.h"
#include "vending/machines/conditions/machine_durability.h"
#include "vending/machines/conditions/machine_graffiti.h"
#include "vending/machines/machine_model.h"
#include "vending/machines/ownership/machine_unlock_controller.h"
#include "vending/minigames/clean_mini_game.h"
#include "vending/minigames/graffiti_clean_mini_game.h"
#include "vending/minigames/mini_game_controller.h"
#include "vending/ui/machine_panels/machine_info_controller.h"

namespace game::vending {
namespace {

constexpr float FALLBACK_HEIGHT_WITHOUT_MINI_GAMES = 164;

// Tests each child's own active flag. The count is a float so that the height formula needs no
// casts.
float CountActiveChildren(const GameObject& parent) {
    return static_cast<float>(std::ranges::count_if(parent.Children(), &GameObject::IsActiveSelf));
}

// The context carries the condition and the type along with the start, so the result can be tied
// to this machine's condition.
void StartMiniGameOn(Component& condition, MiniGameType type) {
    MiniGameController::Instance()->StartMiniGame(type, MiniGameResultContext{condition, type});
}

}  // namespace

void BuyToUpgradeButton::SetTargetMachine(MachineBaseModel& machine) {
    targetMachine = machine;
}

// The unlock screen gets the machine before the menu closes. OnClose clears the controller's
// target but not this button's, so the null test covers a button that has not been given a machine
// yet.
void BuyToUpgradeButton::OnClicked() {
    if (!targetMachine) return;
    MachineUnlockController::Instance()->OpenBuyMode(*targetMachine, true);
    MachineInfoController::Instance()->OnClose();
}

void BuyToUpgradeButton::OnCreate() {
    button->OnClick.Subscribe(this, &BuyToUpgradeButton::OnClicked);
}

void MachineInfoPanel::UpdatePanel(float money) {
    collectAmountText->SetText(Format("${0:F2}", money));
    collectAmountText->SetColor(money > 0 ? colors::GREEN : colors::GRAY);
    // At zero or less the button is disabled, in line with the early return in OnCollect.
    collectButton->SetInteractable(money > 0);
}

void MachineInfoPanel::SetUpgradeButtonsVisibility(bool canUpgradeDirectly, bool showBuyToUpgrade) {
    SetActive(upgradeButton, canUpgradeDirectly);
    SetActive(buyToUpgradeButton, showBuyToUpgrade);
}

void MachineInfoPanel::SetActionButtons(bool showClean, bool showRepair, bool showWipe, MachineBaseModel& machine) {
    SetActive(cleanButton, showClean);
    SetActive(repairButton, showRepair);
    SetActive(wipeButton, showWipe);
    currentTarget = machine;
    // Has to follow the SetActive calls, because it counts active children.
    UpdatePanelHeight();
}

void MachineInfoPanel::OnClick_Clean() {
    auto* dirt = currentTarget->ConditionModel().GetCondition<MachineCleanliness>();
    if (!dirt) return;
    // Setup precedes the start so that the game has the machine's sprite. If the cast fails, Setup
    // is skipped and the start is still requested.
    if (auto* game =
            dynamic_cast<CleanMiniGame*>(MiniGameController::Instance()->GetMiniGame(MiniGameType::Cleaning))) {
        game->Setup(currentTarget->Data()->previewSprite);
    }
    StartMiniGameOn(*dirt, MiniGameType::Cleaning);
}

void MachineInfoPanel::OnClick_Repair() {
    if (auto* wear = currentTarget->ConditionModel().GetCondition<MachineDurability>()) {
        StartMiniGameOn(*wear, MiniGameType::Repair);
    }
}

void MachineInfoPanel::OnClick_Wipe() {
    auto* graffiti = currentTarget->ConditionModel().GetCondition<MachineGraffiti>();
    if (!graffiti) return;
    if (auto* game = dynamic_cast<GraffitiCleanMiniGame*>(
            MiniGameController::Instance()->GetMiniGame(MiniGameType::GraffitiCleaning))) {
        game->Setup(currentTarget->Data()->previewSprite, graffiti->CurrentSprite());
    }
    StartMiniGameOn(*graffiti, MiniGameType::GraffitiCleaning);
}

void MachineInfoPanel::UpdatePanelHeight() {
    const auto stackHeight = [this](float buttons, float spacing) {
        return buttonHeight * buttons + std::max(0.f, spacing * (buttons - 1));
    };
    const float chores = CountActiveChildren(*buttonMiniGameParent);
    const float fullHeight = topPadding + stackHeight(CountActiveChildren(*buttonMainParent), spacingMain) +
                             stackHeight(chores, spacingMiniGame) + bottomPadding;
    // Without an active chore the fixed height applies, however many main buttons are active.
    bgPanel->SetHeight(chores == 0 ? FALLBACK_HEIGHT_WITHOUT_MINI_GAMES : fullHeight);
}

}  // namespace game::vending
