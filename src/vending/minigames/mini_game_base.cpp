/*
 * Opens, completes and closes a task; completion only marks it as done and reports the result,
 * while `EndGame` is a separate call by the controller.
 */
#include "vending/minigames/mini_game_base.h"

#include "common/core/extensions/tween_transform_extension.h"
#include "vending/core/districts/area_controller.h"
#include "vending/core/districts/area_model.h"
#include "vending/minigames/mini_game_controller.h"

namespace game::vending {

void MiniGameBase::StartGame() {
    // Without a current district the game opens wherever it last stood.
    if (const AreaModel* district = AreaController::Instance()->GetCurrentAreaModel()) {
        SetPosition(district->CamTarget().Position());
    }
    completedMark->SetActive(false);
    mainPanel->SetActive(true);
    SetActive();
}

void MiniGameBase::EndGame() {
    SetDeactive();
    mainPanel->SetActive(false);
}

void MiniGameBase::Complete(float effectiveness) {
    completedMark->SetActive(true);
    PunchScaleAppear(*completedMark);
    completedSound.Play();
    // With no context there is nowhere to store the effectiveness, and the controller receives an
    // empty one.
    if (context) context->effectiveness = effectiveness;
    MiniGameController::Instance()->OnMiniGameCompleted(context);
}

}  // namespace game::vending
