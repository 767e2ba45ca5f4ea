#pragma once

#include "common/core/prelude.h"
#include "engine/ui/pointer_handlers.h"

namespace game {

class SFXHelper;

/// Clicks in step with the lights of a figure's looping hover animation. The skeleton is on its object or below it.
class CasinoLightSFX : public Component, public IHoverHandler {
public:
    struct SoundTrigger {
        float time;  ///< Seconds into the loop.
        bool isLightOn;
    };

    std::string animationName = "hover";
    int trackIndex = 0;
    float animationDuration = 2.6667f;
    std::vector<SoundTrigger> triggerTimes = DefaultTriggers();
    Ref<SFXHelper> sfxHelper;
    Clip lightOnSound = nullptr;
    Clip lightOffSound = nullptr;

private:
    static std::vector<SoundTrigger> DefaultTriggers();

    void OnUpdate() override;
    void OnDisable() override { isHovering = false; }
    void OnUiPointerEnter(const PointerEvent& event) override;
    void OnUiPointerExit(const PointerEvent&) override { isHovering = false; }

    bool isHovering = false;
    float lastAnimTime = -1;  ///< The triggers up to here have sounded in this round.
};

}  // namespace game
