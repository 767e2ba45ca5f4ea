/*
 * Moves a piece between lying loose, being dragged, trailing another piece and being collected. A
 * pick-up makes its body kinematic, draws a new order from the game and tells the magnet which
 * piece is held. Letting go first releases the magnet's stack, then gives the piece back to
 * physics inside the view. Once `isCollected` is set, the drag handlers leave the piece where it
 * is and its drawing order is frozen.
 */
#include "vending/minigames/money/money_draggable.h"

#include "common/core/extensions/tween_transform_extension.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "vending/core/find_by.h"
#include "vending/minigames/money/money_magnet_collector.h"
#include "vending/minigames/money_collect_mini_game.h"

namespace game::vending {
namespace {

constexpr float FOLLOW_SPEED = 20;
constexpr float UPRIGHT_DURATION = 0.15f;
// Order 40 lies at depth -4; from order 95 on, pieces share the limit of -9.5.
constexpr float DEPTH_PER_ORDER = -0.1f;
constexpr float NEAREST_DEPTH = -9.5f;
constexpr float VIEW_MARGIN = 0.03f;  ///< As a share of the view.

}  // namespace

void MoneyDraggable::OnSpawn(int order, MoneyCollectMiniGame& miniGame, MoneyMagnetCollector& collector) {
    game = miniGame;
    magnet = collector;
    SetSortingOrder(order);
}

void MoneyDraggable::MarkAsCollected(int order) {
    // Must come before the flag, because `SetSortingOrder` ignores a collected piece.
    SetSortingOrder(order);
    isCollected = true;
    StopFollowing();
    SetLoose(false);
}

int MoneyDraggable::SortingOrder() const {
    return spriteRend->sortingOrder;
}

void MoneyDraggable::SetSortingOrder(int order) {
    if (!isCollected) spriteRend->sortingOrder = order;
}

Tween MoneyDraggable::TurnUpright() {
    return TweenRotation(Object(), 0, UPRIGHT_DURATION);
}

void MoneyDraggable::SetRotatedVisual() {
    spriteRend->sprite = rotatedSprite;
}

void MoneyDraggable::StartFollowing(GameObject& leader, Vec3 localOffset) {
    followTarget = leader;
    followOffset = localOffset;
}

void MoneyDraggable::PutDown() {
    isInPlayerHand = false;
    StopFollowing();
    const Camera& camera = *Camera::Main();
    // Clamps each axis to between 0.03 and 0.97 of the view, while the piece keeps its own depth.
    const Vec2 inView = glm::clamp(camera.WorldToViewport(Position()), VIEW_MARGIN, 1 - VIEW_MARGIN);
    SetPosition(WithZ(camera.ViewportToWorld(inView), Position().z));
}

void MoneyDraggable::OnBeginDrag() {
    if (isCollected) return;
    StopFollowing();
    magnet->SetCurrentlyHeldCoin(this);
    SetLoose(false);
    PunchScale(Object());
    // Kept for the whole drag: the game raises the drawing order while the piece is in hand, and
    // `OnEndDrag` goes back to this one.
    pickUpOrder = game->GetNextOrder();
    SetSortingOrderInMachineBox();
    game->SetCurrentMoneyDraggable(*this);
}

void MoneyDraggable::OnDrag(Vec2 pointer) {
    if (!isCollected) SetPosition(Camera::Main()->ScreenToWorld(pointer));
}

void MoneyDraggable::OnEndDrag() {
    // Comes before the check, so pieces clinging to one that was collected in mid-drag are
    // released too.
    magnet->ReleaseStack();
    if (isCollected) return;
    SetLoose(true);
    PunchScale(Object());
    Object().Translate({0, followOffset.y, 0});
    Object().SetRotation(0);
    PutDown();
    SetSortingOrderInMachineBox();
}

void MoneyDraggable::OnUpdate() {
    // At 60 frames a second, a piece covers a third of the remaining gap in each frame.
    if (followTarget) SetPosition(Lerp(Position(), followTarget->ToWorld(followOffset), FOLLOW_SPEED * Time::Delta()));
}

void MoneyDraggable::SetLoose(bool isLoose) {
    rb2D->type = isLoose ? BodyType::Dynamic : BodyType::Kinematic;
    // Drops the speed left from before, so that a released piece does not shoot off with it.
    rb2D->Halt();
    col2D->SetEnabled(isLoose);
}

void MoneyDraggable::SetSortingOrderInMachineBox() {
    SetSortingOrder(pickUpOrder);
    SetPosition(WithZ(Position(), std::max(DEPTH_PER_ORDER * static_cast<float>(pickUpOrder), NEAREST_DEPTH)));
}

const Template* MoneyPrefabLibrarySO::GetPrefab(MoneyType type) const {
    const MoneyPrefabEntry* entry = FindBy(moneyPrefabs, &MoneyPrefabEntry::moneyType, type);
    return entry ? &entry->prefab : nullptr;
}

}  // namespace game::vending
