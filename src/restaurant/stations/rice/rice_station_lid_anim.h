#pragma once

#include "common/core/prelude.h"

namespace game {

class SFXHelper;

/// Swings the lid off the rice while the pointer is over this object.
class RiceStationLidAnim : public Component {
public:
    Ref<GameObject> lidObject;
    Vec3 openPositionOffset{0.5f, 0.6f, 0};
    float openRotation = -30;
    float animationSpeed = 8;  ///< Rate of approach, per second.
    Ref<SFXHelper> sfxHelper;
    Clip lidOpenSound = nullptr;
    Clip lidCloseSound = nullptr;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnPointerEnter() override;
    void OnPointerExit() override;

    Vec3 closedPosition;
    float closedRotation = 0;
    bool isOpen = false;
};

}  // namespace game
