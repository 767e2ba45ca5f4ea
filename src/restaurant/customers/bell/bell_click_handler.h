#pragma once

#include "common/core/prelude.h"

namespace game {

class SFXHelper;

/// The service bell, which calls the next customer. It pulses for attention while the counter is empty.
class BellClickHandler : public Component {
public:
    float clickScale = 0.9f;
    float hoverScale = 1.1f;
    Ref<SFXHelper> sfxHelper;
    Clip bellSound = nullptr;
    float idlePulseDelay = 2;
    int idlePulseCount = 3;
    float idlePulseDuration = 0.35f;
    float idlePulseInterval = 0.15f;
    float idlePulseRepeat = 6;  ///< From one round of pulses to the next.
    float idlePulseScale = 1.25f;

    static bool HasNoCustomers();
    static bool IsDayOver();

    void OnPointerEnter() override;
    void OnPointerExit() override;
    void OnPointerDown() override;
    void OnPointerUp() override { ScaleBy(1); }

private:
    void OnCreate() override { originalScale = Object().LocalScale(); }
    void OnStart() override { StartRoutine(IdlePulse()); }
    static bool WantsAttention() { return HasNoCustomers() && !IsDayOver(); }
    Routine IdlePulse();
    void ScaleBy(float factor) { Object().SetLocalScale(originalScale * factor); }

    Vec3 originalScale{1};
    bool isPulsing = false;
};

}  // namespace game
