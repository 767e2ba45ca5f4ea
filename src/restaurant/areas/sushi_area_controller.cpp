/*
 * Turns a request for an area into a camera move, either at once or behind the curtain. A request
 * passes the checks in ChangeAreaWithCallback, and then both ways run the same two steps: one
 * moves the camera and announces the area, the other ends the transition. While the curtain is at
 * work, isTransitioning refuses new requests. The left-to-right row decides both which neighbour a
 * step reaches and which moves a tutorial lock allows.
 */
#include "restaurant/areas/sushi_area_controller.h"

#include "engine/graphics/follow_camera.h"
#include "restaurant/areas/curtain_controller.h"
#include "restaurant/areas/map/sushi_bar_map_panel.h"
#include "restaurant/kitchen/plates/serving_plate.h"
#include "restaurant/tutorial/tutorial_manager.h"

namespace game {
namespace {

const std::vector<SushiAreaType> LEFT_TO_RIGHT{SushiAreaType::Kitchen, SushiAreaType::Order, SushiAreaType::Dish};
constexpr float FOLLOW_DAMPING = 0.1f;

}  // namespace

SushiAreaType CurrentSushiArea() {
    const auto* areas = SushiAreaController::Instance();
    return areas ? areas->CurrentArea() : SushiAreaType::None;
}

void SushiAreaController::OnCreate() {
    static_cast<void>(ClaimInstance());
}

void SushiAreaController::OnStart() {
    ChangeArea(startingArea, false);
}

const SushiAreaData* SushiAreaController::GetAreaData(SushiAreaType areaType) const {
    // The result points into areaDataList and lasts only until that list changes; of duplicates
    // the first counts.
    const auto found = std::ranges::find(areaDataList, areaType, &SushiAreaData::areaType);
    return found == areaDataList.end() ? nullptr : &*found;
}

bool SushiAreaController::IsInMainGameArea() const {
    const SushiAreaData* area = GetCurrentAreaData();
    return area && area->isMainGameArea;
}

bool SushiAreaController::ShouldShowNavigationButtons() const {
    const SushiAreaData* area = GetCurrentAreaData();
    return area && area->allowNavigation;
}

void SushiAreaController::ChangeArea(SushiAreaType targetArea, bool animate, bool longTransition) {
    ChangeAreaWithCallback(targetArea, {}, animate, longTransition);
}

void SushiAreaController::ChangeAreaWithCallback(SushiAreaType targetArea, Action onFadeOutComplete, bool animate,
                                                 bool longTransition) {
    // A refused request also drops its callback: onFadeOutComplete does not run for it.
    if (targetArea == SushiAreaType::None || isTransitioning || !TutorialAllows(targetArea)) return;
    ServingPlate::CancelAllActiveDrags();

    const SushiAreaData* data = GetAreaData(targetArea);
    if (!data) return Log::Warning("SushiAreaController: {0} icin data bulunamadi!", targetArea);

    // The area is copied, because the list may change before the curtain has closed. currentArea
    // is set before the event, so listeners already read the new area.
    const Action arrive = [this, area = *data, onFadeOutComplete] {
        if (onFadeOutComplete) onFadeOutComplete();
        SetCameraPosition(area.cameraPosition, area.cameraSize);
        currentArea = area.areaType;
        OnAreaChanged.Raise(currentArea);
    };
    const Action finish = [this] {
        isTransitioning = false;
        OnAreaTransitionCompleted.Raise();
    };

    CurtainController* curtain = CurtainController::Instance();
    // An instant change raises OnAreaChanged and OnAreaTransitionCompleted, but not
    // OnAreaTransitionStarted. If the curtain is already busy, an animated request is dropped.
    if (!animate || !curtain) {
        arrive();
        finish();
    } else if (!curtain->IsTransitioning()) {
        isTransitioning = true;
        OnAreaTransitionStarted.Raise();
        longTransition ? curtain->TransitionLong(arrive, finish) : curtain->TransitionShort(arrive, finish);
    }
}

bool SushiAreaController::TutorialAllows(SushiAreaType targetArea) const {
    const auto* tutorial = TutorialManager::Instance();
    const SushiAreaType locked = tutorial ? tutorial->LockedToArea() : SushiAreaType::None;
    return locked == SushiAreaType::None || targetArea == locked || IsCloserToTarget(currentArea, targetArea, locked);
}

void SushiAreaController::SetCameraPosition(Vec3 position, float size) {
    if (cameraTarget) cameraTarget->SetPosition(position);
    if (!virtualCamera) return;
    // Without damping the camera snaps to the target instead of gliding across to it.
    virtualCamera->damping = Vec2(0);
    virtualCamera->SetOrthographicSize(size);
    StartRoutine(RestoreDamping());
}

Routine SushiAreaController::RestoreDamping() {
    // The camera follows in the late update. At start-up none has run yet, and this frame's must still snap.
    co_await EndOfFrame();
    if (virtualCamera) virtualCamera->damping = Vec2(FOLLOW_DAMPING);
}

int SushiAreaController::AreaPhysicalIndex(SushiAreaType area) {
    return IndexOf(LEFT_TO_RIGHT, area);
}

bool SushiAreaController::IsCloserToTarget(SushiAreaType from, SushiAreaType to, SushiAreaType target) {
    const int start = AreaPhysicalIndex(from);
    const int end = AreaPhysicalIndex(to);
    const int goal = AreaPhysicalIndex(target);
    // With Dish as the target, Kitchen to Order passes, as 1 is less than 2, while Order to
    // Kitchen does not. An area outside the row has index -1 and fails, so under a lock just the
    // locked area itself can be reached from there.
    return std::min({start, end, goal}) >= 0 && std::abs(end - goal) < std::abs(start - goal);
}

SushiAreaType SushiAreaController::Neighbour(int direction) const {
    const int index = AreaPhysicalIndex(currentArea);
    // At either end of the row the result is None, which ChangeArea ignores, so Step does nothing
    // there.
    const bool exists = index >= 0 && HasIndex(LEFT_TO_RIGHT, index + direction);
    return exists ? LEFT_TO_RIGHT[index + direction] : SushiAreaType::None;
}

bool SushiAreaController::CanGoLeft() const {
    return Neighbour(-1) != SushiAreaType::None;
}

bool SushiAreaController::CanGoRight() const {
    return Neighbour(+1) != SushiAreaType::None;
}

void SushiAreaController::Step(int direction) {
    if (IsInMainGameArea() && !IsCityMapOpen()) ChangeArea(Neighbour(direction));
}

void SushiAreaController::MoveLeft() {
    if (instance) instance->GoLeft();
}

void SushiAreaController::MoveRight() {
    if (instance) instance->GoRight();
}

}  // namespace game
