#pragma once

#include "common/core/base/singletons.h"

namespace game {

/// Reminds the player to rest their eyes now and then, if the host wants it to. It outlives scenes.
class EyeManager : public Component, public StaticInstance<EyeManager> {
public:
    float firstTime = 180;  ///< Seconds of game time.
    float repeatTime = 120;
    Ref<GameObject> panel;  ///< Its children are the landscape and the portrait look.
    bool Enabled = false;

    void HideEye() { SetActive(panel, false); }

private:
    void OnCreate() override;

    void Remind();
    void ShowOrientation();
};

}  // namespace game
