#pragma once

#include "restaurant/kitchen/mat/mat_grid.h"

namespace game {

class ServerPlate;
class TrashBin;

/// One ingredient lying in a slot of the mat. A click sends it back to its station, or its grill, for a refund.
class PlacedIngredient : public Component {
public:
    float returnDuration = 0.35f;
    float returnShrink = 0.5f;  ///< The share of its size that it loses on the way.
    bool isGrillProduct = false;

    void Initialize(const IngredientData& data, int slot = NO_SLOT, bool useInsideOutScale = false);

    const IngredientData* Ingredient() const { return ingredientData; }
    int SlotIndex() const { return slotIndex; }
    bool IsDragging() const { return isDragging; }

    /// Frees its slot at once, and gives the refund when it lands.
    void StartReturnToStation();
    void RemoveAndRefundStock();
    /// Lets the pointer carry it. Dropped on the bin it is lost; anywhere else it goes back to its slot.
    void StartDrag();

    void OnPointerDown() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void OnUpdate() override;

    bool CanBeHandled() const;
    Vec3 HomePosition() const;
    Routine FlyHome();
    bool TryReturnToGrill() const;
    bool TryReturnToStock() const;
    void StopDrag();
    void LeaveMat();

    const IngredientData* ingredientData = nullptr;
    int slotIndex = NO_SLOT;
    Ref<ServerPlate> parentPlate;
    Vec3 originalLocalPosition{};
    Vec2 dragOffset{};
    bool isDragging = false;
    bool isReturning = false;
    Ref<TrashBin> touchedBin;
};

}  // namespace game
