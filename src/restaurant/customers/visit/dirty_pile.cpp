/*
 * Tracks a pile of used plates through its bottom plate alone, whose `stackedChildren` are the
 * rest. Height, next position and drawing order are worked out afresh from whether that plate is
 * still near the base. A pile carried off therefore counts as empty without anyone reporting it.
 */
#include "restaurant/customers/visit/dirty_pile.h"

#include "common/core/world/reach.h"
#include "restaurant/kitchen/plates/serving_plate.h"

namespace game {
namespace {

/// A pile further than this from its place has been taken away.
constexpr float REACH = 1;

}  // namespace

bool DirtyPile::IsInPlace() const {
    return bottom && IsInReach(bottom->Position(), base, REACH);
}

std::vector<Ref<ServingPlate>> DirtyPile::Plates() const {
    if (!IsInPlace()) return {};
    std::vector<Ref<ServingPlate>> plates = bottom->stackedChildren;
    plates.insert(plates.begin(), bottom);
    return plates;
}

Vec3 DirtyPile::NextPosition() const {
    // With a step of 0.1 and three plates in place, the next goes 0.3 above the bottom plate.
    return IsInPlace() ? bottom->Position() + Vec3(0, heightStep * static_cast<float>(Height()), 0) : base;
}

int DirtyPile::NextSortingOrder() const {
    return ServingPlate::DIRTY_SORTING_ORDER_BASE + ServingPlate::PILE_SORTING_STEP * Height();
}

void DirtyPile::Add(ServingPlate& plate) {
    if (IsInPlace()) return bottom->AddToPile(plate, heightStep);
    bottom = plate;
    plate.Object().SetParent(nullptr);
    plate.Object().SetLocalScale(1);
    plate.SetPosition(base);
    plate.SetInitialPosition(base);
    plate.SetDraggable(true);
    plate.SetSortingOrder(ServingPlate::DIRTY_SORTING_ORDER_BASE);
}

}  // namespace game
