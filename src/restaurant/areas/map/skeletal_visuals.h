#pragma once

#include "common/core/prelude.h"
#include "engine/ui/pointer_handlers.h"
#include "restaurant/day/seasons/season.h"

namespace engine {
class Skeleton;
}

namespace game {

class SFXHelper;

/// Loops one animation of the skeleton on its object.
class SkeletalAreaBackground : public Component {
public:
    std::string animationName = "idle";
    int trackIndex = 0;
    bool playOnStart = true;

    void Play();
    void Stop();

private:
    void OnStart() override;
};

/// A figure on the map that idles in the dress of the season. The skeleton is on its object or below it.
class SeasonalFigure : public Component {
public:
    std::string idleAnimation = "idle";
    int trackIndex = 0;
    std::string springSkin = "spring";
    std::string summerSkin = "summer";
    std::string autumnSkin = "autumn";
    std::string winterSkin = "winter";

    const std::string& GetSkinForSeason(Season season) const;
    /// Worn over the default skin.
    void ApplySkin(const std::string& name);

protected:
    explicit SeasonalFigure(std::string_view logTag) : logTag(logTag) {}

    void PlayIdle();

    Ref<Skeleton> skeletonGraphic;

private:
    void OnStart() override;
    virtual void OnSkinMissing(const std::string& /*name*/) {}

    std::string_view logTag;
};

/// Scenery.
class SkeletalMapAnimation : public SeasonalFigure {
public:
    SkeletalMapAnimation() : SeasonalFigure("SkeletalMapAnimation") {}

    void SetSkin(const std::string& name) { ApplySkin(name); }
    void RestartAnimation() { PlayIdle(); }

private:
    void OnSkinMissing(const std::string& name) override;
};

/// A destination, which answers the pointer with an animation and a sound.
class SkeletalMapButtonHover : public SeasonalFigure, public IHoverHandler {
public:
    std::string hoverAnimation = "hover";
    bool returnToIdleAfterHover = true;
    bool loopHoverAnimation = false;
    Ref<SFXHelper> sfxHelper;
    Clip hoverSound = nullptr;
    float hoverFadeOutDuration = 0.15f;  ///< Seconds of real time.

    SkeletalMapButtonHover() : SeasonalFigure("SkeletalMapButtonHover") { springSkin = summerSkin; }

    void TriggerHover();
    void StopHover();
    void SetSeason(const std::string& skinName) { ApplySkin(skinName); }

private:
    void OnUiPointerEnter(const PointerEvent&) override { TriggerHover(); }
    void OnUiPointerExit(const PointerEvent&) override { StopHover(); }
};

/// Starts one state of the frame animation on its object.
class MapAnimationController : public Component {
public:
    std::string AnimationName;

private:
    void OnStart() override;
};

}  // namespace game
