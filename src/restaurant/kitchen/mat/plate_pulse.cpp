/*
 * Collects the waiting plates of one tier with their scales, swings them around those scales, and
 * restores them at the end.
 */
#include "restaurant/kitchen/mat/plate_pulse.h"

#include "restaurant/kitchen/plates/serving_plate.h"

namespace game {

bool IsPlateWaitingForFood(const ServingPlate& plate) {
    return plate.CanAcceptProduct() && !plate.IsDirtyDish() && !plate.isCleanReturn;
}

void PlatePulse::Begin(PlateTier tier) {
    // Restores the previous plates first, or a swollen scale could be recorded as the original.
    End();
    ForEach<ServingPlate>([&](const ServingPlate& plate) {
        if (plate.plateTier != tier || !IsPlateWaitingForFood(plate)) return;
        plates.push_back({plate.Object(), plate.Object().LocalScale()});
    });
}

void PlatePulse::Update(float amount, float speed) const {
    // An amount of 0.1 swings the factor between 0.9 and 1.1.
    Scale(1 + amount * std::sin(Time::Now() * speed * 2 * PI));
}

void PlatePulse::End() {
    Scale(1);
    plates.clear();
}

void PlatePulse::Scale(float factor) const {
    for (const auto& [plate, originalScale] : plates) {
        if (plate) plate->SetLocalScale(originalScale * factor);
    }
}

}  // namespace game
