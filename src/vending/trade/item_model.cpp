/*
 * Moves a unit of goods between the pointer, a machine slot, the truck and the floor. Spawning
 * gives it an identity, its looks and a place in the item list. A drag then takes it out of its
 * slot, shows a ghost in the slot under the pointer and, on release, either shelves the unit or
 * throws it with the pointer's last speed. The derived class runs the base steps of a drag first,
 * then adds the truck and the storage warning. Each release ends in a save of the items.
 */
#include "vending/trade/item_model.h"

#include "common/core/extensions/tags_and_layers.h"
#include "common/core/extensions/tween_transform_extension.h"
#include "common/core/tooltips/tooltip_trigger.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "vending/core/notices.h"
#include "vending/logistics/truck.h"
#include "vending/machines/machine_controller.h"
#include "vending/machines/slot_model.h"
#include "vending/machines/upgrades/machine_upgrade_model.h"
#include "vending/trade/guid.h"
#include "vending/trade/item_controller.h"
#include "vending/trade/pricing_controller.h"
#include "vending/ui/tooltips/item_tooltips.h"

namespace game::vending {

namespace {

constexpr int RESTING_ORDER = 2;
constexpr int CARRIED_ORDER = 8;  ///< In front of the box that it came from.
constexpr float UPRIGHT_DURATION = 0.35f;
constexpr float HOVER_SCALE = 1.2f;
constexpr float HOVER_DURATION = 0.15f;
constexpr Vec2 WARNING_PLACE{1 / 2.5f, 1 / 1.25f};  ///< As shares of the picture's size.
constexpr float SMALLEST_PRICE = 0.01f;
constexpr float SOLD_LIFETIME = 0.1f;
constexpr float SLOT_REACH = 0.3f;

SlotModel* SlotUnderPointer() {
    return Physics::FindAt<SlotModel>(Input::PointerWorld(), TagsAndLayers::SlotLayerMask());
}

// Searches a circle around the place, where SlotUnderPointer asks only at the pointer, so a near
// miss still finds a slot. Null when nothing is hit or the collider carries no slot.
SlotModel* SlotNear(Vec3 position) {
    const Collider* collider = Physics::OverlapCircle(Vec2(position), SLOT_REACH, TagsAndLayers::SlotLayerMask());
    return collider ? collider->GetComponent<SlotModel>() : nullptr;
}

// Clears each slot, since nothing here records which one shows a ghost.
void HideGhosts() {
    for (SlotModel* slot : MachineController::Instance()->GetAllSlots()) slot->HideGhost();
}

}  // namespace

void ItemBaseModel::LoadGUID(const std::string& savedGuid) {
    if (!savedGuid.empty()) guid = savedGuid;
}

SlotModel* ItemBaseModel::GetCurrentSlot() const {
    return currentSlot;
}

void ItemBaseModel::SetCurrentSlot(SlotModel* slot) {
    currentSlot = slot;
}

bool ItemBaseModel::CanDrag() const {
    return *InputLayerManager::CurrentLayer == InputLayer::Default;
}

void ItemBaseModel::OnBeginDrag() {
    SetCarried(true);
    Object().SetParent(nullptr);
    TurnUpright();
    LeaveSlot();
    PricingController& pricing = *PricingController::Instance();
    if (pricing.CurrentItem() == this) pricing.CancelPricing();
    // Starting from the present place keeps the first speed from being measured against where an
    // earlier drag ended.
    pointerPosition = Input::PointerWorld();
    pointerVelocity = {};
    PlayCitySound("common/pick_up");
}

void ItemBaseModel::OnDrag(Vec2 pointer) {
    SetPosition(Camera::Main()->ScreenToWorld(pointer));
    // The pointer may have left a slot since the last call, so old ghosts go before a new one is
    // shown.
    HideGhosts();
    if (SlotModel* slot = SlotUnderPointer(); slot && slot->CanAcceptDrop(*this, false)) slot->ShowGhost(*this);
}

void ItemBaseModel::OnEndDrag() {
    // Has to come before the throw: it halts the body and would wipe out the new velocity.
    SetCarried(false);
    if (SlotModel* slot = SlotUnderPointer(); slot && slot->CanAcceptDrop(*this, true)) {
        TurnUpright();
        PunchScale(spriteRenderer->Object());
        slot->OnDrop(*this);
        PlayCitySound("vending/shelve");
    } else {
        Throw();
        // A throw ends whatever pricing is open, even that of another unit.
        PricingController::Instance()->CancelPricing();
    }
    ItemWorldSaveController::Instance()->SaveAllItems();
    HideGhosts();
}

void ItemBaseModel::OnHoverEnter() {
    // The kind's own scale is the base: with a multiplier of 0.5 the unit grows to 0.6, and
    // OnHoverExit brings it back to 0.5.
    TweenScale(*visualParent, HOVER_SCALE * itemData->visualParentScaleMultiplier, HOVER_DURATION);
    ShowOverlayTooltip(tooltipProvider);
}

void ItemBaseModel::OnHoverExit() {
    TweenScale(*visualParent, itemData->visualParentScaleMultiplier, HOVER_DURATION);
    HideOverlayTooltip();
}

void ItemBaseModel::Become(const ItemDataSO& data) {
    // An identity loaded before the spawn is kept; only a unit without one draws a new one.
    if (guid.empty()) guid = NewGuid();
    // Held by address, so the data must outlive the unit. FitVisual reads it and therefore comes
    // after.
    itemData = &data;
    FitVisual();
    SetDrawOrder(RESTING_ORDER);
}

void ItemBaseModel::LeaveSlot() {
    // A sold unit lingers for a moment, in which its slot may have been filled again.
    if (currentSlot && currentSlot->GetCurrentItem() == this) currentSlot->RemoveItem();
    currentSlot = nullptr;
}

void ItemBaseModel::OnLateUpdate() {
    // When no time has passed, the division below would be by 0.
    if (!isDragging || Time::Delta() <= 0) return;
    // The exchange stores the new place and yields the old one: 0.2 units in 0.02 seconds make a
    // speed of 10.
    const Vec2 previous = std::exchange(pointerPosition, Input::PointerWorld());
    pointerVelocity = (pointerPosition - previous) / Time::Delta();
}

// An icon of 1 by 2 at a scale of 0.5 gives a box of 0.5 by 1. Raised by half its height, the box
// stands on the object's origin, and the warning sits at (0.2, 0.8).
void ItemBaseModel::FitVisual() {
    const float scale = itemData->visualParentScaleMultiplier;
    const Vec2 size = itemData->icon->Size() * scale;
    spriteRenderer->sprite = itemData->icon;
    boxCollider2D->size = size;
    boxCollider2D->offset = {0, size.y / 2};
    visualParent->SetLocalScale(scale);
    warningIconRenderer->Object().SetLocalPosition({size * WARNING_PLACE, 0});
}

void ItemBaseModel::SetDrawOrder(int order) {
    spriteRenderer->sortingOrder = order;
    warningIconRenderer->sortingOrder = order + 1;
}

// While carried, the body is kinematic, so gravity does not pull it from the pointer, and the
// collider is off, so it pushes nothing aside. Halting drops old speed at both changes.
void ItemBaseModel::SetCarried(bool carried) {
    isDragging = carried;
    rigidbody2D->type = carried ? BodyType::Kinematic : BodyType::Dynamic;
    rigidbody2D->Halt();
    boxCollider2D->SetEnabled(!carried);
    SetDrawOrder(carried ? CARRIED_ORDER : RESTING_ORDER);
}

void ItemBaseModel::TurnUpright() {
    TweenRotation(Object(), 0, UPRIGHT_DURATION).SetEase(Ease::InBounce);
}

void ItemBaseModel::Throw() {
    const bool isSlow = Length(pointerVelocity) < minVelocityMagnitude;
    const Vec2 velocity = isSlow ? Normalized(pointerVelocity) * minVelocityOverride : pointerVelocity;
    rigidbody2D->velocity = dragVelocityMultiplier * velocity;
}

void ItemModel::OnSpawn(const ItemDataSO& data, RarityType givenRarity, QualityType givenQuality) {
    Become(data);
    // A rarity or quality fixed by the kind wins over the one that the caller gives.
    rarity = data.hasDefaultRarity ? data.rarity : givenRarity;
    quality = data.hasDefaultQuality ? data.quality : givenQuality;
    // A price of 0.01 or less becomes 0, so that IsPriceSet reports it as unset.
    if (currentPrice <= SMALLEST_PRICE) currentPrice = 0;
    PunchScaleAppear(spriteRenderer->Object());
    tooltipProvider->SetItemModel(*this);
    tooltipProvider->SetItemID(data.id);
    ItemController::Instance()->AddItem(*this);
}

void ItemModel::OnSold() {
    Retire(SOLD_LIFETIME);
}

// The list drops the unit now, and OnDestroy asks for the same again after the delay, so
// RemoveItem must bear a unit that it no longer holds.
void ItemModel::Retire(float delay) {
    ItemController::Instance()->RemoveItem(*this);
    PricingController& pricing = *PricingController::Instance();
    if (pricing.CurrentItem() == this) pricing.CancelPricing();
    boxCollider2D->SetEnabled(false);
    Object().DestroyAfter(delay);
}

void ItemModel::UpdateStorageWarning(const MachineBaseModel& machine) {
    const SpritePtr icon = MissingSystemIcon(machine);
    if (!icon) {
        HideWarning();
        return;
    }
    warningIconRenderer->sprite = icon;
    // While the icon is still popping up, only its sprite changes, so repeated calls do not
    // restart the animation.
    if (warningTween.IsActive()) return;
    SetActive(warningIconRenderer, true);
    warningTween = PunchScaleAppear(warningIconRenderer->Object());
}

void ItemModel::OnBeginDrag() {
    ItemBaseModel::OnBeginDrag();
    HideWarning();
}

void ItemModel::OnEndDrag() {
    // The base may shelve the unit, so the truck is considered only afterwards, when no slot holds
    // it.
    ItemBaseModel::OnEndDrag();
    if (!GetCurrentSlot() && WarehouseTruckArea::At(Position())) DropOverTruck();
}

void ItemModel::OnDestroy() {
    // The controller may already be gone when the whole scene is torn down.
    if (auto* items = ItemController::Instance()) items->RemoveItem(*this);
    ItemBaseModel::OnDestroy();
}

// Cooling is checked first, so a unit that needs both and has neither shows the cooling icon. Null
// means that nothing is lacking, which IsInWrongStorage relies on.
SpritePtr ItemModel::MissingSystemIcon(const MachineBaseModel& machine) const {
    const ItemController& items = *ItemController::Instance();
    if (NeedCooling() && !machine.UpgradeModel().HasCooling()) return items.coolingIcon;
    if (NeedHeating() && !machine.UpgradeModel().HasHeating()) return items.heatingIcon;
    return nullptr;
}

void ItemModel::HideWarning() {
    // A tween left active would make UpdateStorageWarning return before it shows the icon again.
    warningTween.Kill();
    SetActive(warningIconRenderer, false);
}

/// The truck may stand in front of a machine. The player then means the slot.
void ItemModel::DropOverTruck() {
    SlotModel* slot = SlotNear(Position());
    if (!slot) {
        Log::Info("[DropCheck] NO SLOT, TRUCK DETECTED → dropping on truck");
        WarehouseTruckArea::Instance()->OnItemDroppedIntoTruck(*this);
    } else if (slot->CanAcceptDrop(*this, true)) {
        Log::Info("[DropCheck] SLOT DETECTED → dropping on slot: {0}", slot->Name());
        slot->OnDrop(*this);
        // The save in the base release ran before the unit had this slot, so it is repeated.
        ItemWorldSaveController::Instance()->SaveAllItems();
    } else {
        // Nothing more to do: the throw from the base release carries on.
        Log::Info("[DropCheck] SLOT DETECTED BUT NOT EMPTY → dropping on floor");
    }
}

}  // namespace game::vending
