/*
 * Slides the camera target of the current area to the next or previous machine when one of two
 * buttons is pressed. A change of area fetches the model, resets the index and gives the buttons
 * new actions; each press then runs through Step to a tween. Opening the map or starting a
 * mini-game hides the buttons, and the end of either asks for them again.
 */
#include "vending/logistics/machine_auto_snap.h"

#include "engine/ui/button.h"
#include "vending/core/districts/area_controller.h"
#include "vending/core/screens/map_controller.h"
#include "vending/machines/machine_model.h"
#include "vending/minigames/mini_game_controller.h"

namespace game::vending {

void MachineAutoSnapElement::OnAreaChanged(Action snapNextMachine, Action snapPreviousMachine) {
    // The former actions go first, so that a press does not also run those given for an earlier
    // area.
    nextMachine->OnClick.Unsubscribe(this);
    previousMachine->OnClick.Unsubscribe(this);
    nextMachine->OnClick.Subscribe(this, std::move(snapNextMachine));
    previousMachine->OnClick.Subscribe(this, std::move(snapPreviousMachine));
}

void MachineAutoSnapController::HandleAreaChanged() {
    area = AreaController::Instance()->GetCurrentAreaModel();
    currentIndex = -1;
    snapElement->OnAreaChanged([this] { GoToNextMachine(); }, [this] { GoToPreviousMachine(); });
}

void MachineAutoSnapController::SnapToCurrentMachine() {
    // The index is -1 until the first step in an area, and the list may have become shorter since
    // the last one.
    if (!area || !HasIndex(area->allMachines, currentIndex)) return;
    const float x = area->allMachines[currentIndex]->Object().LocalPosition().x;
    // Two tweens running at once would pull the target's x in different directions.
    snap.Kill();
    snap = TweenLocalX(area->CamTarget(), x, snapDuration).SetEase(snapEase);
}

void MachineAutoSnapController::Show() {
    // A repeated call ends here, so the animation is not started again.
    if (std::exchange(isActive, true)) return;
    if (!MapController::Instance()->IsActive() && AreaController::Instance()->IsInStreet()) snapElement->Show({}, true);
}

void MachineAutoSnapController::Hide() {
    // A mini-game opens where the view is now, and must not be left behind.
    snap.Kill();
    if (std::exchange(isActive, false)) snapElement->Hide({}, true);
}

void MachineAutoSnapController::OnEnable() {
    AreaController::Instance()->OnAreaChanged.Subscribe(this, &MachineAutoSnapController::HandleAreaChanged);
    MapController::Instance()->OnMapOpened.Subscribe(this, &MachineAutoSnapController::Hide);
    MapController::Instance()->OnMapClosed.Subscribe(this, &MachineAutoSnapController::Show);
    MiniGameController::Instance()->OnMiniGameStarted.Subscribe(this, &MachineAutoSnapController::Hide);
    MiniGameController::Instance()->OnMiniGameEnded.Subscribe(this, &MachineAutoSnapController::Show);
}

void MachineAutoSnapController::OnDisable() {
    if (auto* areas = AreaController::Instance()) areas->OnAreaChanged.Unsubscribe(this);
    if (auto* map = MapController::Instance()) {
        map->OnMapOpened.Unsubscribe(this);
        map->OnMapClosed.Unsubscribe(this);
    }
    if (auto* games = MiniGameController::Instance()) {
        games->OnMiniGameStarted.Unsubscribe(this);
        games->OnMiniGameEnded.Unsubscribe(this);
    }
}

void MachineAutoSnapController::Step(int direction) {
    const int count = area ? Count(area->allMachines) : 0;
    // Leaves before the remainder below would divide by zero.
    if (count == 0) return;
    // Adding the count keeps the sum from going negative. With 4 machines, the first step forward
    // leads from -1 to 0, and a step back from 0 gives (0 - 1 + 4) % 4 = 3.
    currentIndex = (currentIndex + direction + count) % count;
    SnapToCurrentMachine();
}

}  // namespace game::vending
