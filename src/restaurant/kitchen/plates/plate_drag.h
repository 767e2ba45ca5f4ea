#pragma once

#include "common/core/prelude.h"

namespace game {

class Customer;
class ServingPlate;

/// The player's hand on one plate: picking it up, carrying it, and finding who takes it when it is let go.
class PlateDrag {
public:
    explicit PlateDrag(ServingPlate& plate) : plate(plate) {}

    bool IsDragging() const { return isDragging; }
    void SetHome(Vec3 position) { initialPosition = position; }

    void Press();
    void FollowMouse();
    /// Offers the plate to the bin, the wash line, the belt and the customers, as fits its state.
    void EndDragging();
    void NoteContact(const Collider& other, bool isTouching);

    /// Sends the plate home, where it cannot be picked up for a moment.
    void ReturnToPosition();
    void Cancel();
    void Reset();

private:
    void StartDragging();
    void PutDown();
    bool TryTrash();
    bool TryHandOn();
    bool TryDropOnWashLine();
    bool TryDropOnConveyorBelt();
    bool TryDeliverToCustomer();
    Customer* CustomerInReach() const;
    bool BelongsAtSeat() const;

    ServingPlate& plate;
    bool isDragging = false;
    bool canDrag = true;
    bool isOverTrash = false;
    Vec3 initialPosition;
    int savedSortingOrder = 0;
};

}  // namespace game
