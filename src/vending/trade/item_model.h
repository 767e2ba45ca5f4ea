#pragma once

#include "common/core/base/hoverable.h"
#include "common/core/base/object_model.h"
#include "common/core/prelude.h"
#include "vending/logistics/draggable.h"
#include "vending/trade/item_data.h"

namespace game::vending {

class ItemTooltipProvider;
class MachineBaseModel;
class SlotModel;

/// A unit of goods out of its box: it is carried, put into a slot, or let fall.
class ItemBaseModel : public TransformObject, public IDraggable, public IHoverable {
public:
    Ref<SpriteRenderer> spriteRenderer;
    Ref<SpriteRenderer> warningIconRenderer;
    Ref<BoxCollider> boxCollider2D;
    Ref<Body> rigidbody2D;
    Ref<GameObject> visualParent;
    Ref<ItemTooltipProvider> tooltipProvider;
    float dragVelocityMultiplier = 0.015f;  ///< The share of the pointer's speed that a throw keeps.
    float minVelocityMagnitude = 0.5f;      ///< A slower pointer counts as moving at `minVelocityOverride`.
    float minVelocityOverride = 0.5f;

    virtual void OnSpawn(const ItemDataSO& data, RarityType rarity, QualityType quality) = 0;

    const std::string& GUID() const { return guid; }
    /// An empty one is ignored.
    void LoadGUID(const std::string& savedGuid);
    const ItemDataSO& ItemData() const { return *itemData; }
    SlotModel* GetCurrentSlot() const;
    void SetCurrentSlot(SlotModel* slot);

    bool CanDrag() const override;
    void OnBeginDrag() override;
    void OnDrag(Vec2 pointer) override;
    void OnEndDrag() override;
    void OnHoverEnter() override;
    void OnHoverExit() override;

protected:
    /// Takes on the kind's looks, and an identity.
    void Become(const ItemDataSO& data);
    void LeaveSlot();
    void OnDestroy() override { LeaveSlot(); }

private:
    void OnLateUpdate() override;
    void FitVisual();
    void SetDrawOrder(int order);
    void SetCarried(bool carried);
    void TurnUpright();
    void Throw();

    std::string guid;
    const ItemDataSO* itemData = nullptr;
    Ref<SlotModel> currentSlot;
    bool isDragging = false;
    Vec2 pointerPosition;  ///< In the world.
    Vec2 pointerVelocity;
};

/// A unit with its prices, which warns when its machine cannot keep it cold or hot.
class ItemModel : public ItemBaseModel {
public:
    void OnSpawn(const ItemDataSO& data, RarityType givenRarity, QualityType givenQuality) override;

    RarityType Rarity() const { return rarity; }
    QualityType Quality() const { return quality; }
    bool NeedCooling() const { return ItemData().requiresCooling; }
    bool NeedHeating() const { return ItemData().requiresHeating; }

    /// What a buyer pays; 0 while unset.
    float GetPrice() const { return currentPrice; }
    void SetItemPrice(float price) { currentPrice = price; }
    bool IsPriceSet() const { return currentPrice > 0; }
    /// What it cost; 0 when that is not known.
    float GetBuyPrice() const { return buyPrice; }
    void SetBuyPrice(float price) { buyPrice = price; }

    /// The caller empties the slot.
    void OnSold();
    /// Out of the books and out of reach at once, and gone after `delay`.
    void Retire(float delay);
    bool IsInWrongStorage(const MachineBaseModel& machine) const { return MissingSystemIcon(machine) != nullptr; }
    void UpdateStorageWarning(const MachineBaseModel& machine);

    void OnBeginDrag() override;
    void OnEndDrag() override;

private:
    void OnDestroy() override;
    SpritePtr MissingSystemIcon(const MachineBaseModel& machine) const;
    void HideWarning();
    void DropOverTruck();

    RarityType rarity = RarityType::Default;
    QualityType quality = QualityType::Default;
    float currentPrice = 0;
    float buyPrice = 0;
    Tween warningTween;
};

}  // namespace game::vending
