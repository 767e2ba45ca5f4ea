/*
 * Keeps the list of boxes in the truck, packs loose units back into boxes, and moves the truck
 * between districts and along a street. TryAddBox takes a box off the store lists, parents it to
 * the truck and sets it over a column of the hold; the trigger's exit and TryRemoveBox take it off
 * the truck's list again. As children the boxes travel with the truck but are also mirrored with
 * it, so their own scale is turned to cancel that. Driving is a separate component that shifts
 * only the local x.
 */
#include "vending/logistics/truck.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "vending/core/districts/area_controller.h"
#include "vending/core/districts/area_model.h"
#include "vending/core/notices.h"
#include "vending/logistics/box_save_controller.h"
#include "vending/logistics/layers.h"
#include "vending/logistics/storage.h"
#include "vending/logistics/warehouse_box.h"
#include "vending/trade/inventory_controller.h"
#include "vending/trade/item_controller.h"
#include "vending/trade/item_model.h"

namespace game::vending {

namespace {

constexpr float DROP_REACH = 0.1f;
constexpr int FULL_BOX = 5;
constexpr float NEW_BOX_LIFT = 3;
constexpr float PACKED_ITEM_LIFETIME = 1;

// Sets only the sign of x and keeps its size, so a repeated call changes nothing.
void FaceLeft(GameObject& object, bool facesLeft) {
    const Vec3 scale = object.LocalScale();
    object.SetLocalScale(WithX(scale, std::copysign(scale.x, facesLeft ? -1.f : 1.f)));
}

float DrivingDirection() {
    // Z wins when both keys are held.
    if (Input::Held(Key::Z)) return -1;
    return Input::Held(Key::X) ? 1 : 0;
}

}  // namespace

WarehouseTruckArea* WarehouseTruckArea::At(Vec3 point) {
    for (const Collider* collider : Physics::OverlapCircleAll(Vec2(point), DROP_REACH, {layers::Truck()})) {
        if (auto* truck = collider->GetComponent<WarehouseTruckArea>()) return truck;
    }
    return nullptr;
}

void WarehouseTruckArea::TryAddBox(WarehouseBoxDraggable& box) {
    // One release can bring the same box twice, from its OnEndDrag and from the trigger; the
    // second call stops here and does not settle it again.
    if (!AddUnique(storedBoxes, &box)) return;
    // A delivery to a store must not add units to a box that has left on the truck.
    StorageBoxControllerBase::RemoveFromEveryStorage(box);
    box.SetInTruck(true);
    box.Object().SetParent(boxParent);
    // Comes after SetParent, because the scale it sets is relative to the truck.
    Unmirror(box);
    SettleInEmptiestColumn(box);
    BoxSaveController::Instance()->SaveNextFrame();
}

/// Boxes let go anywhere over the truck would stack where they fell, and a third one would stand above the roof. So
/// each drops down the column of the hold that holds the fewest, the nearest of those.
void WarehouseTruckArea::SettleInEmptiestColumn(WarehouseBoxDraggable& box) const {
    if (!col2D || !box.col2D) return;
    const Rect hold = col2D->Bounds();
    const Vec2 size = box.col2D->Bounds().Size();
    const int columns = std::max(1, static_cast<int>(hold.Width() / size.x));
    // The columns share the full width: a hold 7 wide with boxes 1.9 wide has 3 columns, each
    // about 2.33 wide.
    const float pitch = hold.Width() / static_cast<float>(columns);
    const auto columnOf = [&](float x) {
        // A box beyond either side of the hold counts towards the outermost column there.
        return std::clamp(static_cast<int>((x - hold.min.x) / pitch), 0, columns - 1);
    };

    std::vector<int> counts(columns, 0);
    std::vector<float> tops(columns, hold.min.y);
    for (const WarehouseBoxDraggable* other : storedBoxes) {
        // TryAddBox has listed the box already, and it must not count as its own neighbour.
        if (other == &box || other->IsBeingDestroyed()) continue;
        const Rect bounds = other->col2D->Bounds();
        const int column = columnOf(bounds.Center().x);
        ++counts[column];
        tops[column] = std::max(tops[column], bounds.max.y);
    }
    const int dropped = columnOf(box.Position().x);
    // The search starts from the column under the drop, which therefore wins a tie. With counts of
    // 2, 1 and 1 and a drop over column 0, column 1 is chosen: it holds fewer, and column 2 holds
    // no fewer and is farther off. Of two equally near, the left one stays.
    int chosen = dropped;
    for (int column = 0; column < columns; ++column) {
        const bool fewer = counts[column] < counts[chosen];
        const bool nearer = counts[column] == counts[chosen] && std::abs(column - dropped) < std::abs(chosen - dropped);
        if (fewer || nearer) chosen = column;
    }
    const float x = hold.min.x + (static_cast<float>(chosen) + 0.5f) * pitch;
    // Let go too low, the box is lifted to stand on top of the column; from higher up it keeps its
    // height and falls.
    const float y = std::max(box.Position().y, tops[chosen] + size.y / 2);
    box.SetPosition({x, y, box.Position().z});
}

void WarehouseTruckArea::TryRemoveBox(WarehouseBoxDraggable& box) {
    std::erase(storedBoxes, &box);
}

void WarehouseTruckArea::OnItemDroppedIntoTruck(ItemModel& item) {
    const int itemID = item.ItemData().id;
    if (WarehouseBoxDraggable* box = FindBoxWithRoom(storedBoxes, itemID, FULL_BOX)) {
        box->IncreaseCount(1);
    } else {
        PackIntoNewBox(item);
    }
    // At zero scale the unit vanishes at once, without waiting for the lifetime given to Retire.
    item.Object().SetLocalScale(0);
    item.Retire(PACKED_ITEM_LIFETIME);
    InventoryController::Instance()->ReturnItem(itemID, item.GetBuyPrice());
    ItemWorldSaveController::Instance()->SaveAllItems();
    PlayCitySound("vending/box_drop");
}

void WarehouseTruckArea::OnEnable() {
    AreaController::Instance()->OnEnteredArea.Subscribe(this, &WarehouseTruckArea::ApplyTruckSettings);
}

void WarehouseTruckArea::OnDisable() {
    if (auto* areas = AreaController::Instance()) areas->OnEnteredArea.Unsubscribe(this);
}

void WarehouseTruckArea::OnTriggerStay(Collider& other) {
    // A box that merely touches the hold is not taken; the pointer has to be released while it is
    // inside.
    if (!Input::Released()) return;
    if (auto* box = other.GetComponent<WarehouseBoxDraggable>()) TryAddBox(*box);
}

void WarehouseTruckArea::OnTriggerExit(Collider& other) {
    auto* box = other.GetComponent<WarehouseBoxDraggable>();
    // A box that Retire has already taken off the list needs nothing more here.
    if (!box || std::erase(storedBoxes, box) == 0) return;
    box->SetInTruck(false);
    const auto* warehouse = WarehouseController::Instance();
    // The exit may come from the truck being switched off or the box being destroyed, and then the
    // parent is left alone.
    if (warehouse && IsActiveAndEnabled() && !box->Object().IsBeingDestroyed())
        box->Object().SetParent(warehouse->boxParent);
}

void WarehouseTruckArea::ApplyTruckSettings() {
    const AreaController& areas = *AreaController::Instance();
    const AreaModel* district = areas.GetCurrentAreaModel();
    const AreaDataSO* data = areas.GetDataByType(areas.CurrentArea());
    if (!district || !data) return SetShown(false);
    if (!data->allowTruck) return SetShown(true);
    // A recall by the truck button may still be running and would pull the truck away from its
    // parking place.
    KillTweens(Object());
    Object().SetParent(&district->Object());
    Object().SetLocalPosition(data->truckPosition);
    FaceLeft(Object(), data->flipHorizontally);
    for (WarehouseBoxDraggable* box : storedBoxes) {
        box->OnEnteredArea();
        Unmirror(*box);
    }
    PlayCitySound("vending/truck_arrive");
}

void WarehouseTruckArea::SetShown(bool shown) {
    SetActive(visualModel, shown);
    if (col2D) col2D->SetEnabled(shown);
}

void WarehouseTruckArea::PackIntoNewBox(const ItemModel& item) {
    const Vec3 position = item.Position() + Vec3(0, NEW_BOX_LIFT, 0);
    WarehouseBoxDraggable& box = BoxFactory::Instance()->CreateBox(item.ItemData().id, 1, position, boxParent);
    box.OnEnteredArea();
    // Goes the same way as a box dropped by hand, so the new one is settled, unmirrored and saved
    // too.
    TryAddBox(box);
}

/// Mirrored twice, its label reads the right way round.
void WarehouseTruckArea::Unmirror(const WarehouseBoxDraggable& box) const {
    FaceLeft(box.Object(), Object().LocalScale().x < 0);
}

void WarehouseTruckMovement::OnUpdate() {
    const AreaController& areas = *AreaController::Instance();
    const float direction = DrivingDirection();
    if (direction == 0 || !areas.IsInStreet()) return;
    const Vec2 range = areas.GetCurrentAreaModel()->areaCamTargetSize;
    const Vec3 from = Object().LocalPosition();
    // Parked beyond a limit, it must not leap back to it.
    const float low = std::min({range.x - moveClampOffset, range.y - moveClampOffset, from.x});
    // Both ends of the range enter each limit, so their order does not matter. With a range of -10
    // to 10 and an offset of 5 the limits are -15 and 15; parked at 18, the truck may go back but
    // no farther out.
    const float high = std::max({range.x + moveClampOffset, range.y + moveClampOffset, from.x});
    Object().SetLocalPosition(WithX(from, Clamp(from.x + direction * moveSpeed * Time::Delta(), low, high)));
}

}  // namespace game::vending
