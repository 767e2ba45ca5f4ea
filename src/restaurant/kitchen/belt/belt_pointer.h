#pragma once

#include <map>

#include "common/core/prelude.h"

namespace game {

class ConveyorBelt;
class ServingPlate;
class TeaCup;

/// The belt's own eye on the pointer: it takes plates let go over it, and in the washing area lets the player lift
/// dirty dishes off it.
class BeltPointer {
public:
    explicit BeltPointer(ConveyorBelt& belt) : belt(belt) {}

    void TrackDraggedPlates();
    void CheckForDrop();
    void UpdatePickup();
    void Forget(ServingPlate& plate);

private:
    void ConsiderDrop(ServingPlate& plate);
    template <class Dish>
    Dish* TryPickup(const std::vector<Ref<Dish>>& riders);
    template <class Dish>
    void Carry(Ref<Dish>& dish, bool isAllowed);

    ConveyorBelt& belt;
    std::map<Ref<ServingPlate>, float> draggedPlatesTime;  ///< Holds only the plates dragged just now.
    Ref<ServingPlate> dirtyDishDragging;
    Ref<TeaCup> dirtyCupDragging;
    float takenFromX = 0;
};

}  // namespace game
