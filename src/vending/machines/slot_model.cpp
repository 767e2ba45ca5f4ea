/*
 * Takes goods into one place in a machine and gives them up again, keeping the item, the collider
 * and the save in step. CanAcceptDrop is the gate and OnDrop does the placing without repeating
 * its checks, so a caller asks first. Both need the owner machine to be set beforehand. Filling
 * and emptying each end in a save that is put off by one frame.
 */
#include "vending/machines/slot_model.h"

#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "vending/core/notices.h"
#include "vending/logistics/layers.h"
#include "vending/machines/machine_controller.h"
#include "vending/trade/item_data.h"
#include "vending/trade/item_model.h"
#include "vending/trade/pricing_controller.h"

namespace game::vending {
namespace {

constexpr Color GHOST_TINT{0, 1, 0, 0.35f};

struct Refusal {
    std::string_view logLine;
    std::string_view message;
};

// The order decides which message the player sees when several reasons hold, as only the first is
// returned. A locked machine whose setup state is other than None passes the first test and goes
// on to the installation one.
std::optional<Refusal> FindRefusal(const MachineBaseModel& machine) {
    if (!machine.IsUnlocked() && machine.SetupState() == MachineSetupState::None) {
        return Refusal{"Machine is locked", "Machine is locked."};
    }
    if (machine.NeedsInstallation()) return Refusal{"Machine needs an installation", "Machine needs an installation."};
    if (machine.Status() == MachineStatus::Broken) return Refusal{"Machine is broken", "Machine needs repairing."};
    return std::nullopt;
}

}  // namespace

void SlotModel::SetOwnerMachine(MachineBaseModel& machine) {
    ownerMachine = machine;
}

bool SlotModel::CanAcceptDrop(IDraggable& draggable, bool showWarnings) {
    if (onlyOneItem && currentItem) return false;
    if (const std::optional<Refusal> refusal = FindRefusal(*ownerMachine)) {
        Log::Info("{0}", refusal->logLine);
        if (showWarnings) ShowRefusal(refusal->message);
        return false;
    }
    const auto* item = dynamic_cast<ItemModel*>(&draggable);
    // The machine's verdict only picks a warning here. The answer below depends solely on whether
    // the thing dropped is an item.
    if (item && showWarnings && !ownerMachine->CanAcceptItem(*item)) {
        ShowRefusal("Machine lacks required systems for this item.");
    }
    return item != nullptr;
}

void SlotModel::OnDrop(IDraggable& draggable) {
    auto* item = dynamic_cast<ItemModel*>(&draggable);
    if (!item) return;
    // A dynamic body would go on falling or drifting away from the place point.
    if (auto* body = item->GetComponent<Body>()) {
        body->type = BodyType::Kinematic;
        body->Halt();
    }
    currentItem = item;
    item->Object().SetParent(&Object());
    item->Object().SetLocalPosition(placePoint->LocalPosition());
    // A full slot must not cover its neighbours.
    boxCollider->size = emptyColliderSize / 2.f;
    item->SetCurrentSlot(this);
    item->UpdateStorageWarning(*ownerMachine);
    item->Object().SetLayer(layers::ItemOnMachine());
    PricingController::Instance()->SetDefaultPriceIfUnset(*item);
    // During a load the items arrive through this method too, and a save then could write a
    // half-restored set of slots over the full one.
    if (!MachineController::Instance()->IsLoadingFromSave()) StartRoutine(SaveNextFrame());
}

void SlotModel::RemoveItem() {
    // Goes back to the size noted in OnCreate. Both sizes derive from that one, so filling and
    // emptying over and over never shrinks the slot: 2 by 3 becomes 1 by 1.5, then 2 by 3 again.
    boxCollider->size = emptyColliderSize;
    if (currentItem) currentItem->Object().SetLayer(layers::Item());
    currentItem = nullptr;
    if (Object().IsActive()) StartRoutine(SaveNextFrame());
}

// The preview uses the item's own icon and scale at the spot where OnDrop would put it. A slot
// without a ghost renderer just shows none.
void SlotModel::ShowGhost(const ItemBaseModel& item) {
    if (!ghostSpriteRenderer) return;
    ghostSpriteRenderer->sprite = item.ItemData().icon;
    ghostSpriteRenderer->Object().SetLocalScale(item.ItemData().visualParentScaleMultiplier);
    ghostSpriteRenderer->Object().SetLocalPosition(placePoint->LocalPosition());
    ghostSpriteRenderer->SetColor(GHOST_TINT);
    ghostSpriteRenderer->SetEnabled(true);
}

void SlotModel::HideGhost() {
    if (ghostSpriteRenderer) ghostSpriteRenderer->SetEnabled(false);
}

void SlotModel::OnCreate() {
    emptyColliderSize = boxCollider->size;
}

Routine SlotModel::SaveNextFrame() {
    co_await NextFrame();
    MachineController::Instance()->SaveAllMachineSlots();
}

}  // namespace game::vending
