/*
 * Carries one plate from press to release and settles who takes it. A press lifts the plate,
 * FollowMouse moves it, and EndDragging offers it to the bin, then to the wash line or to the belt
 * and a customer, and sends it home when nobody accepts. The Try methods return true once the
 * plate has found a taker, so the first true ends the search. A lift clears canDrag, and only
 * Reset or the delay after a return sets it again.
 */
#include "restaurant/kitchen/plates/plate_drag.h"

#include "common/core/world/carry.h"
#include "common/core/world/reach.h"
#include "common/frontend/audio/sfx_helper.h"
#include "engine/physics/collider.h"
#include "restaurant/customers/customer.h"
#include "restaurant/dishwashing/dirty_dish_stack.h"
#include "restaurant/dishwashing/wash_line.h"
#include "restaurant/kitchen/belt/conveyor_belt.h"
#include "restaurant/kitchen/bin/trash_bin.h"
#include "restaurant/kitchen/plates/serving_plate.h"
#include "restaurant/kitchen/plates/serving_plate_spawner.h"
#include "restaurant/kitchen/stock/stock_manager.h"

namespace game {
namespace {

constexpr float REST_AFTER_RETURN = 0.25f;

}  // namespace

// A dirty dish that cannot be dragged passes the press on to its wash station. A clean plate
// without food cannot be lifted.
void PlateDrag::Press() {
    if (plate.isStackLocked) return;
    if (!plate.IsDraggable()) {
        if (plate.IsDirtyDish()) NotifyCurrentStation(plate);
        return;
    }
    if (canDrag && !isDragging && (plate.HasProducts() || plate.IsDirtyDish())) StartDragging();
}

void PlateDrag::StartDragging() {
    isDragging = true;
    canDrag = false;
    // Home is noted before the plate moves to its drag depth, and the sorting order before it is
    // raised, because both are read from the plate itself.
    initialPosition = BelongsAtSeat() ? plate.ownerCustomer->DirtyPilePosition() : plate.Position();
    plate.SetPosition(WithZ(plate.Position(), plate.dragZPosition));
    savedSortingOrder = plate.SortingOrder();
    plate.SetSortingOrder(plate.dragSortingOrder);
    PlaySfx(plate.sfxHelper, plate.pickupSound);
}

void PlateDrag::FollowMouse() {
    if (!isDragging) return;
    FollowPointer(plate.Object(), plate.dragZPosition);
    if (plate.allowCustomerDelivery) plate.SetHighlight(CustomerInReach() != nullptr);
}

void PlateDrag::EndDragging() {
    if (!isDragging) return;
    // The old sorting order comes back before the plate is offered, so an order set by whoever
    // takes it is not overwritten.
    PutDown();
    if (!TryTrash() && !TryHandOn()) ReturnToPosition();
    PlaySfx(plate.sfxHelper, plate.dropSound);
}

void PlateDrag::PutDown() {
    isDragging = false;
    plate.SetSortingOrder(savedSortingOrder);
}

void PlateDrag::NoteContact(const Collider& other, bool isTouching) {
    if (other.GetComponent<TrashBin>()) isOverTrash = isTouching;
}

bool PlateDrag::TryTrash() {
    TrashBin* bin = TrashBin::Instance();
    if (!isOverTrash || !plate.HasProducts() || !bin) return false;
    bin->OnServingPlateTrashed(&plate);
    return true;
}

// A dirty plate that came off the belt has the wash line as its only taker. A dirty plate from a
// seat may still go onto the belt.
bool PlateDrag::TryHandOn() {
    if (plate.IsDirtyDish() && plate.cameFromConveyorBelt) return TryDropOnWashLine();
    return TryDropOnConveyorBelt() || TryDeliverToCustomer();
}

bool PlateDrag::TryDropOnWashLine() {
    if (TryDropOnNextStation(plate)) return true;
    DirtyDishStack* stack = DirtyDishStack::Instance();
    // The waiting stack takes only plates that have not been soaked; a later stage must find its
    // next station or go home.
    return !plate.IsSoaked() && stack && stack->AddDish(&plate);
}

bool PlateDrag::TryDropOnConveyorBelt() {
    ConveyorBelt* belt = ConveyorBelt::Instance();
    if (!belt) return false;
    // Dirty plates may join anywhere along the line, clean ones only if the belt allows it. Once
    // the line catches the plate, the belt's answer is final and the drop zone is not tried.
    const bool mayJoinHere = plate.IsDirtyDish() || belt->allowDropAnywhere;
    if (mayJoinHere && belt->Line().Catches(plate.Position())) return belt->AddPlateToBelt(plate, true);
    return !plate.IsDirtyDish() && belt->TryAddAtDropZone(plate);
}

bool PlateDrag::TryDeliverToCustomer() {
    Customer* customer = plate.allowCustomerDelivery && plate.HasProducts() ? CustomerInReach() : nullptr;
    if (!customer || !customer->TryDeliverPlate(plate)) return false;
    // The drag state is cleared only after the customer has accepted; a refusal leaves it for
    // ReturnToPosition.
    Reset();
    if (auto* stock = StockManager::Instance()) stock->UsePlateStock(plate.plateTier);
    plate.OnDeliverySuccess.Raise(&customer->Object());
    return true;
}

Customer* PlateDrag::CustomerInReach() const {
    return FindNearest<Customer>(plate.Position(), [this](const Customer& customer) {
        return customer.IsWaitingForOrder() &&
               IsInReach(customer.Position(), plate.Position(), plate.customerDeliveryDistance);
    });
}

bool PlateDrag::BelongsAtSeat() const {
    return plate.IsDirtyDish() && !plate.cameFromConveyorBelt && plate.ownerCustomer;
}

void PlateDrag::ReturnToPosition() {
    if (BelongsAtSeat()) {
        initialPosition = plate.ownerCustomer->DirtyPilePosition();
    } else if (plate.IsDirtyDish() && !plate.ownerCustomer) {
        Log::Warning(
            "[ServingPlate] Kirli bulaşık ownerCustomer yok! initialPos: {0} | Spawner pozisyonuna mı dönüyor?",
            initialPosition);
    }
    plate.SetPosition(initialPosition);
    plate.SetHighlight(false);
    // For a quarter of a second after landing, Press finds canDrag false and does not lift the
    // plate again.
    plate.CallAfter(REST_AFTER_RETURN, [this] { canDrag = true; });
    auto* stack = ServingPlateSpawner::GetSpawnerByTier(plate.plateTier);
    if (stack && !plate.IsDirtyDish()) stack->TakeBack(plate);
}

// Goes straight home without offering the plate to anyone and without the drop sound.
void PlateDrag::Cancel() {
    if (!isDragging) return;
    PutDown();
    ReturnToPosition();
}

void PlateDrag::Reset() {
    isDragging = false;
    canDrag = true;
    isOverTrash = false;
    plate.SetHighlight(false);
}

}  // namespace game
