/*
 * Lets the player carry a cloth over the wet dish and keeps count of the dishes it can still dry.
 * While it is held, each frame goes to Wipe(), which reports the movement to the DryingMinigame if
 * this is the cloth for the open dish; the view calls Use() when a dish is done. At zero uses the
 * cloth can't be picked up until Dry() has refilled it, after airDryDuration or at the start of a
 * day.
 */
#include "restaurant/dishwashing/drying/drying_cloth.h"

#include "common/core/tooltips/tooltip_text.h"
#include "common/frontend/audio/sfx_helper.h"
#include "common/frontend/localization/translate.h"
#include "engine/graphics/sprite_renderer.h"
#include "restaurant/day/day_manager.h"
#include "restaurant/dishwashing/drying/drying_minigame.h"
#include "restaurant/dishwashing/line/wipe_sound.h"

namespace game {
namespace {

constexpr float DAMP_FROM = 0.3f;
constexpr float WET_FROM = 0.7f;

template <class Value>
Value ByWetness(float wetness, Value dry, Value damp, Value wet) {
    // With five uses in all, four left is a wetness of 0.2 and dry, three is 0.4 and damp, one is
    // 0.8 and wet.
    return wetness < DAMP_FROM ? dry : wetness < WET_FROM ? damp : wet;
}

}  // namespace

void DryingCloth::OnStart() {
    if (!spriteRenderer) spriteRenderer = GetComponent<SpriteRenderer>();
    if (spriteRenderer) {
        originalSortingOrder = spriteRenderer->sortingOrder;
        if (!idleSprite) idleSprite = spriteRenderer->sprite;
    }
    initialPosition = Object().LocalPosition();
    swish = Object().AddComponent<WipeSound>();
    if (auto* day = DayManager::Instance()) day->OnDayStarted.Subscribe(this, &DryingCloth::Dry);
    UpdateVisuals();
}

void DryingCloth::Use() {
    if (!CanDry()) return;
    --currentUses;
    UpdateVisuals();
}

void DryingCloth::Dry() {
    currentUses = maxUses;
    airDryTimer = 0;
    UpdateVisuals();
}

void DryingCloth::OnUpdate() {
    if (isDragging) return Wipe();
    // The timer runs only for a used-up cloth that isn't held; one with uses left keeps its
    // wetness.
    if (CanDry()) return;
    airDryTimer += Time::Delta();
    if (airDryTimer >= airDryDuration) Dry();
}

void DryingCloth::Wipe() {
    const Vec3 pointer = PointerAt(dragZ);
    auto* view = DryingMinigame::Instance();
    // The distance is measured from the cloth's old position, so this has to come before
    // SetPosition(), or the movement would be zero.
    if (view && view->MatchingCloth() == this) view->OnClothMoved(Vec2(pointer), PlanarDistance(pointer, Position()));
    SetPosition(pointer);
}

void DryingCloth::OnPointerDown() {
    if (!CanDry()) return;
    StopPulse();
    isDragging = true;
    FollowPointer(Object(), dragZ);
    Show(dragSprite, draggingSortingOrder);
    PlaySfx(sfxHelper, pickupSound);
}

void DryingCloth::OnPointerUp() {
    // A release without a pick-up, as with a cloth that was too wet to take, changes nothing.
    if (!std::exchange(isDragging, false)) return;
    Object().SetLocalPosition(initialPosition);
    swish->FadeOut(wipeSoundFadeOutDuration);
    Show(idleSprite, originalSortingOrder);
    PlaySfx(sfxHelper, dropSound);
}

void DryingCloth::Show(const SpritePtr& sprite, int order) {
    if (!spriteRenderer) return;
    if (sprite) spriteRenderer->sprite = sprite;
    spriteRenderer->sortingOrder = order;
}

void DryingCloth::UpdateVisuals() {
    SetTint(spriteRenderer, ByWetness(WetnessPercent(), dryColor, wetColor, soakedColor));
}

void DryingCloth::PlayWipeSound() {
    swish->Play(wipeSound, wipeSoundCooldown);
}

void DryingCloth::StartPulse() {
    StopPulse();
    pulse = StartRoutine(PulseLoop());
}

void DryingCloth::StopPulse() {
    pulse.Stop();
    Object().SetLocalScale(1);
}

Routine DryingCloth::PulseLoop() {
    for (int pulses = 1;; ++pulses) {
        co_await Rescale(Object(), Vec3(pulseScale), pulseDuration / 2);
        co_await Rescale(Object(), Vec3(1), pulseDuration / 2);
        // By default the first and second pulses are followed by 0.15 seconds and the third by 2.
        // std::max keeps a pulseCount of zero from becoming a division by zero.
        co_await Wait(pulses % std::max(1, pulseCount) == 0 ? pulseRepeat : pulseInterval);
    }
}

std::string DryingCloth::GetTooltipText() const {
    if (!CanDry()) return tooltip::Card(T(displayName), T("Wet! Needs drying"));
    return tooltip::Card(T(displayName), ByWetness(WetnessPercent(), T("Dry"), T("Damp"), T("Wet")),
                         tooltip::Count(T("Remaining"), currentUses, maxUses));
}

}  // namespace game
