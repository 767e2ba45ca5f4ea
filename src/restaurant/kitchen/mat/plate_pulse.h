#pragma once

#include "common/core/prelude.h"
#include "restaurant/kitchen/records/plate_tier.h"

namespace game {

class ServingPlate;

/// Clean, empty, free to take food and not on its way home from the wash.
bool IsPlateWaitingForFood(const ServingPlate& plate);

/// Makes the waiting plates of one tier breathe, to show where the food in hand belongs.
class PlatePulse {
public:
    void Begin(PlateTier tier);
    /// `amount` is the relative change of size, `speed` in pulses a second.
    void Update(float amount, float speed) const;
    void End();

private:
    struct Pulsed {
        Ref<GameObject> plate;
        Vec3 originalScale;
    };

    void Scale(float factor) const;

    std::vector<Pulsed> plates;
};

}  // namespace game
