/*
 * Keeps a target scale that pointer events and callers switch between resting and grown, while the
 * update moves the object towards it. Entry and exit play sounds; the setters do not. A lock makes
 * pointer exits ineffective until it is released, and switching the effect off releases the lock
 * and stops the movement.
 */
#include "common/core/hover/hover_scale_effect.h"

#include "common/frontend/audio/sfx_helper.h"
#include "engine/audio/audio_source.h"

namespace game {
namespace {

constexpr float SNAP_DISTANCE = 0.001f;

}  // namespace

void HoverScaleEffect::OnCreate() {
    // Runs before any hover, so the scale read here becomes both the resting scale and the target.
    UpdateOriginalScale();
    if (!audioSource) audioSource = GetComponent<AudioSource>();
}

void HoverScaleEffect::OnUpdate() {
    GameObject& target = ScaleTarget();
    if (!isEnabled || target.LocalScale() == targetScale) return;
    const Vec3 scale = Lerp(target.LocalScale(), targetScale, Time::Delta() * animationSpeed);
    // A proportional approach may never land exactly on the target. The snap makes the scales
    // equal, which lets the check above end the work.
    target.SetLocalScale(Distance(scale, targetScale) < SNAP_DISTANCE ? targetScale : scale);
}

void HoverScaleEffect::OnPointerEnter() {
    if (!isEnabled) return;
    Retarget(true);
    Play(hoverEnterSound);
}

void HoverScaleEffect::OnPointerExit() {
    // A locked object stays grown and silent when the pointer leaves.
    if (!isEnabled || isLocked) return;
    Retarget(false);
    Play(hoverExitSound);
}

void HoverScaleEffect::SetHovered(bool hovered) {
    if (!isEnabled) return;
    isLocked = hovered;
    Retarget(hovered);
}

void HoverScaleEffect::SetHoveredWithoutLock(bool hovered) {
    // An existing lock is left as it is, so this can shrink a locked object without unlocking it.
    if (isEnabled) Retarget(hovered);
}

void HoverScaleEffect::SetEnabled(bool enabled) {
    isEnabled = enabled;
    // The target returns to the resting scale, but the object moves there only once the effect is
    // on again.
    if (!enabled) Release();
}

void HoverScaleEffect::SetOriginalScale(Vec3 scale) {
    originalScale = scale;
    if (!isHovered) targetScale = scale;
}

void HoverScaleEffect::ResetScaleImmediate() {
    Release();
    ScaleTarget().SetLocalScale(originalScale);
}

void HoverScaleEffect::Retarget(bool hovered) {
    isHovered = hovered;
    // Computed from the resting scale, not the current one, so repeated hovers do not compound: 1
    // times 1.05 is 1.05 each time.
    targetScale = hovered ? originalScale * hoverScaleMultiplier : originalScale;
}

void HoverScaleEffect::Release() {
    isLocked = false;
    Retarget(false);
}

void HoverScaleEffect::Play(Clip clip) const {
    PlaySfx(audioSource, clip, soundVolume);
}

}  // namespace game
