/*
 * Runs a single box of stock: its contents and looks, how it is carried, how it slides off an
 * edge, and how it is removed. Changes of the count go through SetCount, which keeps tooltip,
 * label and save in step. SetCarried switches body, collider, scale and drawing order together at
 * both ends of a drag. An emptied box and one sent back overnight both pass through Retire, which
 * takes the box off the lists and out of the physics before its object is destroyed.
 */
#include "vending/logistics/warehouse_box.h"

#include "common/core/extensions/tween_transform_extension.h"
#include "common/core/tooltips/tooltip_trigger.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/text/world_text.h"
#include "vending/core/actions.h"
#include "vending/core/districts/area_controller.h"
#include "vending/core/notices.h"
#include "vending/logistics/box_factory.h"
#include "vending/logistics/box_save_controller.h"
#include "vending/logistics/drag_drop_manager.h"
#include "vending/logistics/storage.h"
#include "vending/logistics/truck.h"
#include "vending/minigames/mini_game_controller.h"
#include "vending/trade/item_controller.h"
#include "vending/trade/item_model.h"
#include "vending/ui/tooltips/item_tooltips.h"

namespace game::vending {

namespace {

constexpr float COLLIDER_SHARE = 0.95f;
constexpr float ICON_SHARE = 0.5f;
constexpr float CARRIED_SCALE = 1.1f;
constexpr float RETURNED_LIFETIME = 0.2f;
/// A box kept upright would otherwise stand on the very corner of another, and seem to float beside it.
constexpr float SUPPORT_PROBE_DEPTH = 0.06f;
constexpr float CORNER_INSET = 0.002f;  ///< A box may hang on a sliver of another.
constexpr float RESTING_SPEED = 0.05f;
constexpr float TIPPING_SPEED = 2;
constexpr float BLOCKED_DISTANCE = 0.004f;  ///< A frame's move at the tipping speed is about 0.033.

}  // namespace

void WarehouseBoxDraggable::Initialize(int itemID, int count) {
    const ItemController& items = *ItemController::Instance();
    itemData = items.Library().GetItemById(itemID);
    itemIconSpriteRenderer->sprite = itemData->icon;
    tooltipProvider->SetItemID(itemData->id);
    warningIcon->sprite = items.StorageIcon(*itemData);
    SetActive(warningIcon, warningIcon->sprite != nullptr);
    SetCount(count);
    SetCarried(false);
}

// Initialize must have run, since the icon's proportions come from itemData.
void WarehouseBoxDraggable::SetBoxSize(float width, float height) {
    const Vec2 size{width, height};
    boxBGSpriteRenderer->size = size;
    // The collider is smaller than the picture, so the pictures of two touching boxes overlap
    // slightly.
    col2D->size = size * COLLIDER_SHARE;

    const Vec2 fit = size / itemData->icon->Size();
    // The smaller ratio keeps the icon's proportions. A box of 2 by 2 with an icon of 4 by 2 gives
    // ratios of 0.5 and 1, so the icon is drawn at 1 by 0.5.
    const Vec2 iconSize = itemData->icon->Size() * std::min(fit.x, fit.y) * ICON_SHARE;
    itemIconSpriteRenderer->size = iconSize;
    itemIconSpriteRenderer->Object().SetLocalPosition({0, -iconSize.y / 2, 0});
    countText->Object().SetLocalPosition({size / countTextOffset, 0});
    warningIcon->Object().SetLocalPosition({Vec2(-width, height) / warningIconOffset, 0});
}

void WarehouseBoxDraggable::IncreaseCount(int amount) {
    SetCount(currentCount + amount);
    PunchScale(*visual);
}

void WarehouseBoxDraggable::OnEnteredArea() {
    const AreaController& areas = *AreaController::Instance();
    currentlyInArea = areas.CurrentArea();
    if (const AreaDataSO* data = areas.GetDataByType(currentlyInArea)) areaBehaviorType = data->areaBehaviourType;
}

void WarehouseBoxDraggable::SpawnItem() {
    SetCount(currentCount - 1);
    DragDropManager::Instance()->StartDrag(ItemController::Instance()->SpawnFromStock(itemData->id));
    if (currentCount > 0) {
        PunchScale(*visual);
        return;
    }
    // Retired before the animation, so that the empty box takes no part in lists or collisions
    // while it shrinks away.
    Retire();
    PunchScaleDisappear(*visual, [this] { Object().Destroy(); });
}

bool WarehouseBoxDraggable::CanDrag() const {
    return *InputLayerManager::CurrentLayer == InputLayer::Default;
}

void WarehouseBoxDraggable::OnBeginDrag() {
    // After a refusal isCarried stays false, which makes OnDrag and OnEndDrag do nothing for the
    // rest of the drag.
    if (!CanBeDragged()) return;
    SetCarried(true);
    PlayCitySound("vending/box_lift");
}

void WarehouseBoxDraggable::OnDrag(Vec2 pointer) {
    if (isCarried) SetPosition(Camera::Main()->ScreenToWorld(pointer));
}

void WarehouseBoxDraggable::OnEndDrag() {
    if (!isCarried) return;
    // Has to precede TryAddBox: the truck measures the box by its collider, which must be enabled
    // and back at normal scale, and then sets the sign of that scale.
    SetCarried(false);
    if (WarehouseTruckArea* truck = WarehouseTruckArea::At(Position())) truck->TryAddBox(*this);
    BoxSaveController::Instance()->SaveAllBoxes();
    PlayCitySound("vending/box_drop");
}

void WarehouseBoxDraggable::OnHoverEnter() {
    ShowOverlayTooltip(tooltipProvider);
}

void WarehouseBoxDraggable::OnHoverExit() {
    HideOverlayTooltip();
}

void WarehouseBoxDraggable::OnCreate() {
    DayActions::OnDayEnded.Subscribe(this, &WarehouseBoxDraggable::ReturnToWarehouse);
}

void WarehouseBoxDraggable::OnUpdate() {
    // Only a box that has stopped rising or falling is checked for support.
    if (!rb2D->IsSimulated() || !col2D->IsActiveAndEnabled() || std::abs(rb2D->velocity.y) > RESTING_SPEED) return;
    const Rect shape = col2D->Bounds();
    // Emptied on each check and filled again only by a push, so a value here means that the
    // previous check pushed the box.
    const std::optional<float> wasAt = std::exchange(tippedFrom, std::nullopt);
    // With support under its middle the box stays where it is.
    if (IsHeldUpAt(shape.Center().x)) return;
    // Off the edge that holds it, as a box whose middle overhangs would tip; where a wall or a neighbour stops that,
    // onto the edge instead.
    const float side = IsHeldUpAt(shape.min.x + CORNER_INSET) ? 1 : IsHeldUpAt(shape.max.x - CORNER_INSET) ? -1 : 0;
    // With nothing under the middle or either corner there is no edge to slide off, and the
    // physics is left to it.
    if (side == 0) return;
    // A box that was pushed and yet moved less than 0.004 has met an obstacle, so the direction is
    // reversed, and stays so until it is blocked again.
    if (wasAt && std::abs(shape.min.x - *wasAt) < BLOCKED_DISTANCE) tipsOntoEdge = !tipsOntoEdge;
    // Held at its left corner, side is 1 and the box slides right, off the edge; with tipsOntoEdge
    // set it slides left, further onto it.
    rb2D->velocity.x = (tipsOntoEdge ? -side : side) * TIPPING_SPEED;
    tippedFrom = shape.min.x;
}

bool WarehouseBoxDraggable::IsHeldUpAt(float x) const {
    const Vec2 point{x, col2D->Bounds().min.y - SUPPORT_PROBE_DEPTH};
    const Layer layer = Object().GetLayer();
    // Only what could stop the box counts as support: no triggers, not the box itself, and no
    // layer that it passes through.
    return std::ranges::any_of(Physics::OverlapPointAll(point), [&](const Collider* other) {
        return !other->isTrigger && &other->Object() != &Object() &&
               Physics::DoCollide(layer, other->Object().GetLayer());
    });
}

void WarehouseBoxDraggable::OnUiPointerDown(const PointerEvent& event) {
    if (!event.IsPrimary() || !CanSpawnItem() || currentCount <= 0) return;
    // SpawnItem lowers the count before it starts the drag, and StartDrag refuses while something
    // else is carried, so that case has to be ruled out first.
    if (!MiniGameController::Instance()->IsMiniGameActive() && !DragDropManager::Instance()->IsDragging()) SpawnItem();
}

void WarehouseBoxDraggable::SetCount(int count) {
    currentCount = count;
    tooltipProvider->SetItemCount(count);
    countText->SetText(Format("{0}/{1}", count, BoxFactory::Instance()->boxCapacity));
    BoxSaveController::Instance()->SaveNextFrame();
}

void WarehouseBoxDraggable::SetCarried(bool carried) {
    isCarried = carried;
    // A kinematic body is not pulled down by gravity while the pointer moves it, and halting it
    // clears the speed left from before.
    rb2D->type = carried ? BodyType::Kinematic : BodyType::Dynamic;
    rb2D->Halt();
    col2D->SetEnabled(!carried);
    Object().SetLocalScale(carried ? CARRIED_SCALE : 1);

    const int order = carried ? dragSortingLayer : normalSortingLayer;
    boxBGSpriteRenderer->sortingOrder = order;
    itemIconSpriteRenderer->sortingOrder = order + 1;
    warningIcon->sortingOrder = order + 2;
    // While the box is carried its count is drawn above the warning icon; at rest the two share
    // one order.
    countText->sortingOrder = order + (carried ? 3 : 2);
}

void WarehouseBoxDraggable::ReturnToWarehouse() {
    // Boxes on the truck stay with it, and those in the warehouse are already where they belong.
    if (isBeingDestroyed || isInTruck || currentlyInArea == AreaType::Warehouse) return;
    // Must come before AddItemToStorage, which could otherwise top up this very box with its own
    // units just before it is destroyed.
    Retire();
    WarehouseController::Instance()->AddItemToStorage(itemData->id, currentCount);
    Object().DestroyAfter(RETURNED_LIFETIME);
}

void WarehouseBoxDraggable::Retire() {
    // The flag keeps a second day's end from returning the box again, and the truck from counting
    // it in a column.
    isBeingDestroyed = true;
    LeaveLists();
    rb2D->type = BodyType::Kinematic;
    rb2D->Halt();
    col2D->SetEnabled(false);
}

void WarehouseBoxDraggable::LeaveLists() {
    StorageBoxControllerBase::RemoveFromEveryStorage(*this);
    if (auto* truck = WarehouseTruckArea::Instance()) truck->TryRemoveBox(*this);
    if (auto* factory = BoxFactory::Instance()) factory->RemoveBox(*this);
}

}  // namespace game::vending
