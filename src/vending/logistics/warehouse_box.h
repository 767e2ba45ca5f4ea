#pragma once

#include "common/core/base/area_type.h"
#include "common/core/base/hoverable.h"
#include "common/core/base/object_model.h"
#include "common/core/prelude.h"
#include "engine/ui/pointer_handlers.h"
#include "vending/core/districts/area_data.h"
#include "vending/logistics/draggable.h"

namespace game::vending {

class WarehouseBoxTooltipProvider;

/// A box with a few units of one kind of goods. In the stores it is carried about; on the truck in a street it stays
/// put, and a press takes a unit out.
class WarehouseBoxDraggable : public TransformObject, public IDraggable, public IHoverable, public IPressHandler {
public:
    std::string GUID;
    Ref<Body> rb2D;
    Ref<BoxCollider> col2D;
    Ref<GameObject> visual;  ///< Holds all that is drawn, so that it can pulse without shoving its neighbours.
    Ref<SpriteRenderer> itemIconSpriteRenderer;
    Ref<SpriteRenderer> boxBGSpriteRenderer;
    Ref<SpriteRenderer> warningIcon;
    Ref<WorldText> countText;
    Ref<WarehouseBoxTooltipProvider> tooltipProvider;
    int normalSortingLayer = 5;
    int dragSortingLayer = 7;
    Vec2 countTextOffset{4, -3};  ///< The box's size is divided by these two.
    Vec2 warningIconOffset{3, 3};
    Vec2 BoxSize{2, 2};  ///< The room that it claims on a shelf, whatever its drawn size.

    using TransformObject::Initialize;
    void Initialize(int itemID, int count);
    void SetBoxSize(float width, float height);

    const ItemDataSO& ItemData() const { return *itemData; }
    int CurrentCount() const { return currentCount; }
    /// Emptied or handed back: it is still seen for a moment, but holds nothing.
    bool IsBeingDestroyed() const { return isBeingDestroyed; }
    void IncreaseCount(int amount);

    bool IsInTruck() const { return isInTruck; }
    void SetInTruck(bool inTruck) { isInTruck = inTruck; }
    AreaType GetCurrentAreaType() const { return currentlyInArea; }
    void SetCurrentAreaType(AreaType area) { currentlyInArea = area; }
    AreaBehaviorType CurrentAreaBehavior() const { return areaBehaviorType; }
    void SetCurrentAreaBehavior(AreaBehaviorType behavior) { areaBehaviorType = behavior; }
    /// It now counts as lying in the district on the screen.
    void OnEnteredArea();

    bool CanBeDragged() const { return !isInTruck || areaBehaviorType == AreaBehaviorType::Storage; }
    bool CanSpawnItem() const { return isInTruck && areaBehaviorType == AreaBehaviorType::VendingMachine; }
    /// Puts a unit into the player's hand.
    void SpawnItem();

    bool CanDrag() const override;
    void OnBeginDrag() override;
    void OnDrag(Vec2 pointer) override;
    void OnEndDrag() override;
    void OnHoverEnter() override;
    void OnHoverExit() override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override { LeaveLists(); }
    void OnUiPointerDown(const PointerEvent& event) override;
    void SetCount(int count);
    void SetCarried(bool carried);
    void ReturnToWarehouse();
    void Retire();
    /// Whether something that the box cannot fall through lies just under that point of its bottom.
    bool IsHeldUpAt(float x) const;
    void LeaveLists();

    const ItemDataSO* itemData = nullptr;
    int currentCount = 0;
    AreaBehaviorType areaBehaviorType = AreaBehaviorType::Storage;
    AreaType currentlyInArea = AreaType::None;
    bool isInTruck = false;
    bool isCarried = false;
    bool isBeingDestroyed = false;
    std::optional<float> tippedFrom;  ///< The left edge when the box was last set tipping, a frame ago.
    bool tipsOntoEdge = false;
};

}  // namespace game::vending
