#pragma once

#include "common/core/actions/right_clickable.h"
#include "common/core/prelude.h"
#include "common/core/tooltips/tooltip_interactable.h"
#include "restaurant/kitchen/plates/dishwashable.h"
#include "restaurant/kitchen/plates/plate_drag.h"
#include "restaurant/kitchen/plates/plate_overlays.h"
#include "restaurant/kitchen/records/plate_tier.h"

namespace game {

class AssembledSushi;
class Customer;
class SFXHelper;
class SideDishItem;
struct SideDishData;
struct SushiRecipeData;

/// A plate of one tier. It carries one sushi or side dish along the belt to a customer, is left dirty at the seat,
/// passes the wash line and rides back to its stack.
class ServingPlate : public Component, public ITooltipInteractable, public IRightClickable, public IDishwashable {
public:
    /// The sorting order of the bottom plate of a seat's pile.
    static constexpr int DIRTY_SORTING_ORDER_BASE = 3;
    /// From one piled plate to the next, leaving room for what lies on it.
    static constexpr int PILE_SORTING_STEP = 2;

    PlateTier plateTier = PlateTier::Green;
    Vec3 sushiPosition{-0.5f, 0.3f, -0.1f};
    float sushiScale = 0.8f;
    Vec3 sideDishPosition{0, 0.5f, -0.13f};
    float sideDishScale = 0.7f;
    float dragZPosition = -5;
    int dragSortingOrder = 50;
    int restSortingOrder = 3;
    bool allowCustomerDelivery = true;
    float customerDeliveryDistance = 2;
    Color highlightColor{0.8f, 1, 0.8f, 1};
    PlateOverlayStyle overlayStyle;
    Ref<SFXHelper> sfxHelper;
    Clip placeProductSound = nullptr;
    Clip pickupSound = nullptr;
    Clip dropSound = nullptr;
    Event<GameObject*> OnProductPlaced;
    Event<> OnPlateCleared;
    Event<GameObject*> OnDeliverySuccess;  ///< With the customer who was handed the plate.

    /// Where the plate is in its life; written by whoever holds it.
    bool isStackLocked = false;         ///< Inside a stack. Call `SetDraggable` afterwards, which renews the collider.
    bool cameFromConveyorBelt = false;  ///< For a dirty plate: in the wash line, not at a seat or on the dirty stack.
    bool isCleanReturn = false;         ///< Washed, and riding home.
    Ref<Customer> ownerCustomer;        ///< Who left it dirty.
    std::vector<Ref<ServingPlate>> stackedChildren;  ///< The dirty plates piled on this one, lowest first.

    bool CanAcceptProduct() const { return !isStackLocked && !HasProducts(); }
    bool CanAcceptSushi(const SushiRecipeData* recipe) const;
    bool IsCorrectTierForSushi(const SushiRecipeData* recipe) const;
    bool CanAcceptSideDish(const SideDishData* sideDish) const;
    bool IsCorrectTierForSideDish(const SideDishData* sideDish) const;
    /// Does nothing unless the plate can accept a product.
    void PlaceProduct(GameObject& newProduct);
    /// Lets go of the product without destroying it.
    void RemoveProduct(GameObject& oldProduct);

    bool HasProducts() const { return product != nullptr; }
    /// Each is null when the plate holds no such thing.
    GameObject* Product() const { return product; }
    AssembledSushi* Sushi() const;
    SideDishItem* SideDish() const;
    bool HasSushi(const SushiRecipeData* recipe) const;
    bool HasSideDish(const SideDishData* sideDish) const;
    bool HasWrongPlateWarning() const { return overlays.HasWarning(); }

    /// Empty, clean and unwashed.
    void ClearPlate();
    /// Takes only the food away.
    void ClearFoodVisuals();
    void ConvertToDirtyDish();
    /// Sets the flag and shows or removes the dirt.
    void SetDirty(bool dirty);

    bool IsDirtyDish() const override { return isDirtyDish; }
    bool IsDraggable() const override { return isDraggable; }
    void SetDirtyDish(bool dirty) override;
    void SetDraggable(bool draggable) override;
    bool IsSoaked() const override { return stages.soaked; }
    bool IsScrubbed() const override { return stages.scrubbed; }
    bool IsRinsed() const override { return stages.rinsed; }
    bool IsDried() const override { return stages.dried; }
    GameObject& DishObject() const override { return Object(); }
    void SetSoaked(bool soaked) override;
    void SetScrubbed(bool scrubbed) override;
    void SetRinsed(bool rinsed) override;
    void SetDried(bool dried) override;
    void ResetDishState() override;

    /// Lays a dirty plate on top of this one's pile, to be carried with it.
    void AddToPile(ServingPlate& plate, float heightStep);
    /// Takes the lowest piled plate off, as a loose plate of its own. Null when there is none.
    ServingPlate* TakeFromPile();

    int SortingOrder() const;
    /// Brings food, overlays and piled plates along.
    void SetSortingOrder(int order);
    void RefreshOverlaySortingOrders();
    void RefreshStackSortingOrders();
    void SetHighlight(bool on);
    /// Until the plate's state next changes.
    void SetColliderEnabled(bool isEnabled);

    bool IsDragging() const { return drag.IsDragging(); }
    /// For whoever takes over a dragged plate.
    void ResetDraggingState() { drag.Reset(); }
    /// Where a refused drop sends the plate.
    void SetInitialPosition(Vec3 position) { drag.SetHome(position); }
    void ReturnToPosition() { drag.ReturnToPosition(); }
    void CancelDragIfActive() { drag.Cancel(); }
    static void CancelAllActiveDrags();

    std::string GetTooltipText() const override;
    Vec3 GetTooltipPosition() const override;
    std::vector<ActionMeta> GetAvailableActions() const override;
    void RegisterActions() override;

    void OnPointerDown() override { drag.Press(); }
    void OnPointerHeld() override { drag.FollowMouse(); }
    void OnPointerUp() override { drag.EndDragging(); }
    void OnTriggerEnter(Collider& other) override { drag.NoteContact(other, true); }
    void OnTriggerExit(Collider& other) override { drag.NoteContact(other, false); }

private:
    struct WashStages {
        bool soaked = false;
        bool scrubbed = false;
        bool rinsed = false;
        bool dried = false;
    };

    void OnCreate() override;
    void RefreshCollider() { SetColliderEnabled(!isStackLocked && (isDraggable || isDirtyDish)); }
    void Arrange(GameObject& newProduct) const;
    void Tint(Color color);

    Ref<GameObject> product;
    bool isDraggable = true;
    bool isDirtyDish = false;
    WashStages stages;
    Ref<SpriteRenderer> spriteRenderer;
    Color originalColor;
    PlateOverlays overlays{*this, overlayStyle};
    PlateDrag drag{*this};
};

}  // namespace game
