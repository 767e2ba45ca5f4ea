/*
 * Drives the animations of the map's backgrounds and figures. A seasonal figure finds its skeleton
 * at start, puts on the skin of the season, listens for season changes and then idles. Hovering
 * swaps the idle for another animation on the same track, and either the end of that animation or
 * the pointer's leaving brings the idle back.
 */
#include "restaurant/areas/map/skeletal_visuals.h"

#include "common/frontend/audio/sfx_helper.h"
#include "engine/graphics/frame_animator.h"
#include "engine/graphics/skeleton/skeleton.h"
#include "restaurant/day/seasons/season_manager.h"

namespace game {

void SkeletalAreaBackground::OnStart() {
    if (playOnStart) Play();
}

void SkeletalAreaBackground::Play() {
    if (auto* skeleton = GetComponent<Skeleton>()) skeleton->SetAnimation(trackIndex, animationName, true);
}

void SkeletalAreaBackground::Stop() {
    if (auto* skeleton = GetComponent<Skeleton>()) skeleton->ClearTrack(trackIndex);
}

void SeasonalFigure::OnStart() {
    skeletonGraphic = Object().GetComponentInChildren<Skeleton>();
    // Without a skeleton the figure neither subscribes nor plays, and the later calls to
    // ApplySkin, PlayIdle and TriggerHover do nothing to it.
    if (!skeletonGraphic) return Log::Warning("[{0}] \"{1}\" has no skeleton", logTag, Name());

    if (auto* seasons = SeasonManager::Instance()) {
        const auto dressFor = [this](Season season) { ApplySkin(GetSkinForSeason(season)); };
        // The event tells only of later changes, so the present season is applied by hand first.
        dressFor(seasons->CurrentSeason());
        seasons->OnSeasonChanged.Subscribe(this, dressFor);
    }
    PlayIdle();
}

const std::string& SeasonalFigure::GetSkinForSeason(Season season) const {
    switch (season) {
        case Season::Spring: return springSkin;
        case Season::Autumn: return autumnSkin;
        case Season::Winter: return winterSkin;
        // Summer shares its branch with any value not named above.
        default: return summerSkin;
    }
}

void SeasonalFigure::ApplySkin(const std::string& name) {
    // An empty name keeps the skin that is worn now, so a season can be left without a dress of
    // its own.
    if (!skeletonGraphic || name.empty()) return;
    if (!skeletonGraphic->HasSkin(name)) OnSkinMissing(name);
    skeletonGraphic->SetSkins({"default", name});
}

void SeasonalFigure::PlayIdle() {
    if (skeletonGraphic) skeletonGraphic->SetAnimation(trackIndex, idleAnimation, true);
}

void SkeletalMapAnimation::OnSkinMissing(const std::string& name) {
    Log::Warning("[SkeletalMapAnimation] \"{0}\" has no skin \"{1}\"", Name(), name);
}

void SkeletalMapButtonHover::TriggerHover() {
    if (!skeletonGraphic) return;
    if (sfxHelper) sfxHelper->PlayStoppable(hoverSound);

    // Leaving replaces the animation and with it this callback, so it runs only while the pointer is still here.
    const Action backToIdle = [self = Ref(*this)] {
        // The callback may come after the figure is gone, so it holds a checked reference instead
        // of a bare pointer.
        if (self) self->PlayIdle();
    };
    // A loop has no end from which to return. With both flags true the loop wins, and the idle
    // comes back through StopHover.
    const bool returns = returnToIdleAfterHover && !loopHoverAnimation;
    skeletonGraphic->SetAnimation(trackIndex, hoverAnimation, loopHoverAnimation, returns ? backToIdle : nullptr);
}

void SkeletalMapButtonHover::StopHover() {
    if (sfxHelper) sfxHelper->StopWithFade(hoverFadeOutDuration);
    // Plays on the track that the hover animation uses, and so replaces it even halfway through.
    PlayIdle();
}

void MapAnimationController::OnStart() {
    // An empty name leaves the animator in whatever state it has.
    if (auto* animator = GetComponent<FrameAnimator>(); animator && !AnimationName.empty())
        animator->Play(AnimationName);
}

}  // namespace game
