#pragma once

#include "common/core/prelude.h"

namespace game {

class DishWashingUI;

/// A smear on the dish in the sponge panel.
class DirtSpot : public Component {
public:
    Ref<Image> dirtImage;           ///< Its own unless set.
    float fadeOutDuration = 0.15f;  ///< Seconds of real time.
    bool randomRotation = true;
    bool randomScale = true;
    float minScale = 0.7f;
    float maxScale = 1.3f;

    void Initialize(DishWashingUI* ui);
    /// Only the first call of either counts.
    void Clean();
    void CleanWithFade();

private:
    Routine FadeAway();
    void Vanish();

    Ref<DishWashingUI> parentUI;
    bool isCleaned = false;
};

}  // namespace game
