#include "restaurant/stations/frying/fryable_ingredient.h"

#include "common/core/world/carry.h"
#include "common/core/world/reach.h"
#include "engine/input/input.h"
#include "restaurant/kitchen/bin/trash_bin.h"
#include "restaurant/stations/frying/fryable_ingredient_station.h"
#include "restaurant/stations/frying/frying_pan.h"

namespace game {

bool TryTrashAt(Vec3 point, float reach) {
    auto* bin = TrashBin::Instance();
    if (!bin || !IsInReach(point, bin->Position(), reach)) return false;
    bin->OnItemTrashed();
    return true;
}

FryableIngredient::FryableIngredient(const IngredientData* data, FryableIngredientStation& station)
    : ingredientData(data), sourceStation(station) {}

void FryableIngredient::OnUpdate() {
    FollowPointer(Object());
    if (Input::Released()) Drop();
}

void FryableIngredient::Drop() {
    FryingPan* pan = FindFirstWhere<FryingPan>([this](const FryingPan& candidate) {
        return candidate.CanAcceptDrop(WithZ(Position(), candidate.Position().z));
    });
    if (!pan || !pan->TryPlaceFood(ingredientData)) {
        TryTrashAt(Position(), trashDropRadius);
    } else if (sourceStation) {
        sourceStation->OnIngredientUsed();
    }
    Object().Destroy();
}

}  // namespace game
