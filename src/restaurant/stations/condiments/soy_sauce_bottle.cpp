/*
 * Lets the player drag the bottle towards an unfilled bowl, where it takes over and pours by
 * itself. While isDragging holds, each update moves the bottle, refreshes the bowl previews and
 * looks for a bowl in reach. Finding one hands control to the PourInto routine, which clears the
 * flag, runs the bar and fills the bowl. An early release and a finished pour both end in PutBack,
 * which restores what OnStart recorded.
 */
#include "restaurant/stations/condiments/soy_sauce_bottle.h"

#include "common/core/tooltips/tooltip_text.h"
#include "common/core/world/reach.h"
#include "common/core/world/world_bar.h"
#include "common/frontend/audio/sfx_helper.h"
#include "common/frontend/localization/translate.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "restaurant/stations/condiments/soy_sauce_bowl.h"

namespace game {
namespace {

// One more than the bowl's preview, which sits 2 above the bowl: with a bowl at order 10, the
// preview is at 12 and the bottle at 13.
constexpr int POURING_ORDER_ABOVE_BOWL = 3;

void HideBowlPreviews() {
    ForEach<SoySauceBowl>([](SoySauceBowl& bowl) { bowl.HidePourPreview(); });
}

}  // namespace

void SoySauceBottle::OnStart() {
    if (!bottleRenderer) bottleRenderer = Object().GetOrAddComponent<SpriteRenderer>();
    home.Record(Object());
    originalSprite = bottleRenderer->sprite;
    originalSortingOrder = bottleRenderer->sortingOrder;
    bar = WorldBar::Create(Object().Parent(), "PourProgressBar",
                           {.background = barBgSprite,
                            .fill = barFillSprite,
                            .backgroundColor = barBgColor,
                            .fillColor = barFillColor,
                            .unitsPerPixel = barScale});
}

void SoySauceBottle::OnPointerDown() {
    isDragging = true;
    PlaySfx(sfxHelper, grabSound);
}

void SoySauceBottle::OnPointerUp() {
    // Once PourInto has cleared the flag, letting go of the button does not cut the pour short.
    if (isDragging) PutBack();
}

void SoySauceBottle::OnUpdate() {
    if (!isDragging) return;
    FollowPointer(Object(), Position().z);
    PreviewNearestBowl();
    SoySauceBowl* target = FindFirstWhere<SoySauceBowl>([this](const SoySauceBowl& bowl) {
        return !bowl.IsFilled() && IsInReach(Position(), bowl.GetPourPreviewWorldPosition(), previewDropRadius);
    });
    if (target) pouring = StartRoutine(PourInto(target));
}

// Clears all previews first, so that the old one goes out when another bowl becomes the nearest.
// No distance limit applies here, unlike in the search for a bowl to pour into.
void SoySauceBottle::PreviewNearestBowl() const {
    HideBowlPreviews();
    SoySauceBowl* nearest = FindNearestBy<SoySauceBowl>(
        [this](const SoySauceBowl& bowl) { return PlanarDistance(Position(), bowl.GetPourPreviewWorldPosition()); },
        std::not_fn(&SoySauceBowl::IsFilled));
    if (nearest) nearest->ShowPourPreview(false);
}

Routine SoySauceBottle::PourInto(Ref<SoySauceBowl> bowl) {
    isDragging = false;
    SetPosition(WithZ(bowl->GetPourPreviewWorldPosition(), Position().z));
    // Keeps the bottle from being grabbed in the middle of a pour; PutBack turns the collider on
    // again.
    SetColliderEnabled(Object(), false);
    if (snapSprite) bottleRenderer->sprite = snapSprite;
    bottleRenderer->sortingOrder = bowl->SortingOrder() + POURING_ORDER_ABOVE_BOWL;
    HideBowlPreviews();
    bar->SetPosition(Position() + barOffset);
    bar->Show();
    PlaySfx(sfxHelper, pourSound);

    co_await Animate(pourDuration, Ease::Linear, [this](float t) { bar->SetProgress(t); });
    // The bowl may be gone after the wait, so the reference is tested again. The bottle goes home
    // either way.
    if (bowl) bowl->Fill();
    PutBack();
}

void SoySauceBottle::PutBack() {
    isDragging = false;
    SetColliderEnabled(Object(), true);
    bottleRenderer->sprite = originalSprite;
    bottleRenderer->sortingOrder = originalSortingOrder;
    HideBowlPreviews();
    bar->Hide();
    PlaySfx(sfxHelper, dropSound);
    home.SendHome(Object());
}

std::string SoySauceBottle::GetTooltipText() const {
    return tooltip::Card(T("Soy Sauce"), pouring.IsRunning() ? T("Pouring...") : T("Drag to bowl"));
}

}  // namespace game
