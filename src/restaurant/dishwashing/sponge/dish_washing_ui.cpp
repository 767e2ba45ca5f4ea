/*
 * Runs the sponge panel from opening to closing. Opening fades the overlay in, then scatters the
 * spots and lays out the sponge; from then on OnUpdate moves the sponge and Scrub removes the
 * spots it reaches. The last spot destroys the dish and closes the panel after a short pause. The
 * flags isOpen and isAnimating guard every stage: a new opening needs both false, while scrubbing
 * and closing need an open panel that is not animating.
 */
#include "restaurant/dishwashing/sponge/dish_washing_ui.h"

#include "common/core/world/soft_sprites.h"
#include "common/frontend/audio/sfx_helper.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "restaurant/dishwashing/sponge/dirt_spot.h"
#include "restaurant/kitchen/plates/serving_plate.h"
#include "restaurant/stations/tea/tea_cup.h"

namespace game {
namespace {

constexpr float GRIP_PER_SPONGE_SIZE = 0.6f;
constexpr float HELD_SPONGE_SCALE = 1.1f;
constexpr float SPONGE_SNAP_DISTANCE = 1;
constexpr float PRAISE_DURATION = 0.5f;

}  // namespace

void DishWashingUI::OnCreate() {
    if (!ClaimInstance()) return Log::Warning("DishWashingUI: Duplicate instance, yok ediliyor");
    if (!audioSource) audioSource = GetComponent<AudioSource>();
    // The loop gets its own source, so stopping it does not cut off the single sounds on
    // audioSource.
    scrubSource = Object().AddChild("ScrubLoopAudio").AddComponent<AudioSource>();
    scrubSource->loop = true;
    canvas = Object().GetComponentInParent<Canvas>();
    if (!canvas) Log::Error("DishWashingUI: Parent Canvas bulunamadı!");
}

void DishWashingUI::OnStart() {
    // An opening may already be under way when this runs, and hiding the panel would then undo it.
    if (IsBusy()) return;
    SetActive(washingPanel, false);
    SetActive(spongeTransform, false);
}

void DishWashingUI::OpenWithPlate(ServingPlate* plate) {
    if (IsBusy()) return Log::Info("DishWashingUI: Zaten açık veya animasyon var, iptal.");
    if (!plate) return Log::Error("DishWashingUI: plate NULL!");
    Open(plate->Object(), dirtyPlateSprite);
}

void DishWashingUI::OpenWithCup(TeaCup* cup) {
    if (cup && !IsBusy()) Open(cup->Object(), dirtyCupSprite);
}

void DishWashingUI::Open(GameObject& dish, const SpritePtr& picture) {
    currentDishObject = dish;
    const auto* body = dish.GetComponent<SpriteRenderer>();
    // The given picture wins over the dish's own sprite. With neither, the image keeps what it
    // showed before.
    if (dishImage && (picture || body)) dishImage->SetSprite(picture ? picture : body->sprite);
    Object().SetActive(true);
    StartRoutine(OpenRoutine());
}

Routine DishWashingUI::OpenRoutine() {
    // Set before the first wait, so that IsBusy turns away a second opening during the fade.
    isAnimating = true;
    if (!washingPanel) Log::Error("DishWashingUI: washingPanel NULL!");
    SetActive(washingPanel, true);
    co_await FadeOverlay(0, 1, fadeInDuration);
    SpawnDirtSpots();
    PresentSponge();
    PlaySfx(audioSource, openSound);
    // Both flags are settled before the event, so a listener finds the panel open and may call
    // Close.
    isOpen = true;
    isAnimating = false;
    OnWashingStarted.Raise();
}

void DishWashingUI::Close() {
    if (isOpen && !isAnimating) StartRoutine(CloseRoutine());
}

Routine DishWashingUI::CloseRoutine() {
    isAnimating = true;
    // OnUpdate is idle during the fade and would miss the release, so the sponge is let go and the
    // scrub loop stopped here.
    HoldSponge(false);
    ClearDirtSpots();
    PlaySfx(audioSource, closeSound);
    co_await FadeOverlay(1, 0, fadeOutDuration);
    SetActive(spongeTransform, false);
    SetActive(washingPanel, false);
    isOpen = isAnimating = false;
    OnWashingCompleted.Raise();
}

Routine DishWashingUI::CloseAfterPraise() {
    co_await WaitReal(PRAISE_DURATION);
    // If the panel is already closing or closed by now, the guard in Close makes this do nothing.
    Close();
}

Routine DishWashingUI::FadeOverlay(float from, float to, float duration) {
    const auto step = [&](float t) {
        // The fade scales the overlay's own alpha: with 0.7, halfway through an opening it is
        // 0.35.
        SetTint(backgroundOverlay, overlayColor.WithAlpha(overlayColor.a * Lerp(from, to, t)));
    };
    co_await Animate(duration, Ease::Linear, step, Clock::Real);
}

GameObject& DishWashingUI::MakeDirtSpot() const {
    if (dirtSpotTemplate) return Instantiate(dirtSpotTemplate, dishContainer);
    GameObject& spot = dishContainer->AddChild("DirtSpot");
    spot.AddComponent<Image>().SetSprite(defaultDirtSprite ? defaultDirtSprite : SmearSprite());
    return spot;
}

void DishWashingUI::SpawnDirtSpots() {
    ClearDirtSpots();
    if (!dishContainer) return;
    // The count is drawn once, and the + 1 keeps maxDirtSpots itself within reach.
    for (int left = Random::Range(minDirtSpots, maxDirtSpots + 1); left > 0; --left) {
        const Vec2 place = Random::InsideUnitCircle() * dirtSpawnRadius;
        auto& spot = MakeDirtSpot().GetOrAddComponent<DirtSpot>();
        RectTransform::Of(spot).SetSize(Vec2(dirtSize));
        RectTransform::Of(spot).SetAnchoredPosition(place);
        spot.Initialize(this);
        activeDirtSpots.push_back(spot);
    }
}

void DishWashingUI::ClearDirtSpots() {
    // The list is emptied before the spots are destroyed, so a late OnDirtSpotCleaned for one of
    // them finds nothing and returns.
    for (DirtSpot* spot : std::exchange(activeDirtSpots, {})) {
        if (spot) spot->Object().Destroy();
    }
}

void DishWashingUI::OnDirtSpotCleaned(DirtSpot& spot) {
    // Erasing first makes each spot count once. With three spots the event reports 2, 1 and 0, and
    // only the 0 goes on to destroy the dish.
    if (std::erase(activeDirtSpots, &spot) == 0) return;
    spot.Object().Destroy();
    PlaySfx(audioSource, cleanSpotSound);
    Log::Info("DishWashingUI: Kir temizlendi. Kalan: {0}", RemainingDirt());
    OnDirtCleaned.Raise(RemainingDirt());
    if (RemainingDirt() > 0) return;

    Log::Info("DishWashingUI: Tüm kirler temizlendi!");
    PlaySfx(audioSource, dishCleanedSound);
    Destroy(currentDishObject);
    StartRoutine(CloseAfterPraise());
}

void DishWashingUI::PresentSponge() {
    if (!spongeTransform) return Log::Warning("DishWashingUI: spongeTransform NULL!");
    GameObject& sponge = spongeTransform->Object();
    if (washingPanel && sponge.Parent() != washingPanel) sponge.SetParent(washingPanel, Space::Local);
    sponge.SetActive(true);
    // The last sibling is drawn on top, so the sponge covers the dish and the spots in the panel.
    sponge.SetAsLastSibling();
    spongeTransform->SetAnchoredPosition(spongeRestPosition);
    HoldSponge(false);
}

void DishWashingUI::OnUpdate() {
    if (!isOpen || isAnimating || !spongeTransform || !canvas) return;
    const Vec2 pointer = RectTransform::Of(*canvas).ScreenToLocal(Input::PointerPosition());
    // The grip is a circle around the sponge's centre: 0.6 * 80 gives a radius of 48. It matters
    // only for the press; once held, the sponge follows the pointer until release.
    const bool isAtSponge = Distance(pointer, spongeTransform->AnchoredPosition()) <= GRIP_PER_SPONGE_SIZE * spongeSize;
    if (Input::Pressed() && isAtSponge) HoldSponge(true);
    if (isDraggingSponge && !Input::Held()) HoldSponge(false);
    isDraggingSponge ? Scrub(pointer) : ReturnSponge();
}

void DishWashingUI::HoldSponge(bool isHeld) {
    isDraggingSponge = isHeld;
    if (spongeTransform) spongeTransform->Object().SetLocalScale(isHeld ? HELD_SPONGE_SCALE : 1);
    if (!isHeld) SetScrubSound(false);
}

void DishWashingUI::Scrub(Vec2 point) {
    spongeTransform->SetAnchoredPosition(point);
    // Cleaning a spot erases it from the list, so the loop runs backwards: only entries already
    // visited move down. Distances are between centres, so dirtSize plays no part.
    for (int i = RemainingDirt() - 1; i >= 0; --i) {
        DirtSpot& spot = *activeDirtSpots[i];
        if (Distance(RectTransform::Of(spot).AnchoredPosition(), point) <= cleanRadius) OnDirtSpotCleaned(spot);
    }
    SetScrubSound(RemainingDirt() > 0);
}

void DishWashingUI::ReturnSponge() {
    const Vec2 next =
        Lerp(spongeTransform->AnchoredPosition(), spongeRestPosition, Time::RealDelta() * spongeReturnSpeed);
    // Each step covers only part of the way, a quarter at 60 frames a second and speed 15, so the
    // last unit is snapped.
    const bool isHome = Distance(next, spongeRestPosition) < SPONGE_SNAP_DISTANCE;
    spongeTransform->SetAnchoredPosition(isHome ? spongeRestPosition : next);
}

void DishWashingUI::SetScrubSound(bool isOn) {
    if (!isOn) return scrubSource->Stop();
    // Scrub asks for the sound every frame; without this test the clip would start over each time.
    if (scrubSource->IsPlaying()) return;
    scrubSource->clip = scrubSound;
    scrubSource->volume = SFXHelper::GetVolumeMultiplierStatic();
    scrubSource->Play();
}

}  // namespace game
