/*
 * Plays the bin's reactions to food held over it or thrown into it, and forwards hints to the
 * pop-up. The trigger callbacks open and close the lid through SetState. OnServingPlateTrashed
 * either empties a plate at once or starts EatPlateRoutine, which chews, dirties the plate and
 * slides it to the belt. isEating covers that whole path and isChewing its first part, during
 * which passing items cannot close the lid.
 */
#include "restaurant/kitchen/bin/trash_bin.h"

#include "common/core/ledger/event_data_manager.h"
#include "common/core/tooltips/tooltip_text.h"
#include "common/core/world/pie_timer.h"
#include "common/frontend/audio/sfx_helper.h"
#include "common/frontend/localization/translate.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "restaurant/areas/sushi_area_controller.h"
#include "restaurant/kitchen/belt/conveyor_belt.h"
#include "restaurant/kitchen/bin/bin_popup.h"
#include "restaurant/kitchen/bin/heart_burst.h"
#include "restaurant/kitchen/mat/assembled_sushi.h"
#include "restaurant/kitchen/mat/placed_ingredient.h"
#include "restaurant/kitchen/plates/serving_plate.h"

namespace game {
namespace {

const Vec3 HEARTS_OFFSET{0, 0.5f, 0};
const Vec3 TOOLTIP_OFFSET{0, 2, 0};
constexpr int SLIDING_PLATE_ORDER = 20;
constexpr float LONGEST_WAIT_FOR_GAP = 5;
constexpr int FIRST_TIP_DAY = 2;

/// True for food that is being held over the bin, false for food that was let go, and nothing for anything else.
std::optional<bool> IsOffered(const Collider& other) {
    if (const auto* ingredient = other.GetComponent<PlacedIngredient>()) return ingredient->IsDragging();
    if (const auto* sushi = other.GetComponent<AssembledSushi>()) return sushi->IsDragging();
    const auto* plate = other.GetComponent<ServingPlate>();
    // A dragged plate without products gives nothing, so carrying one past leaves the lid as it
    // is. A plate at rest gives false, even an empty one.
    if (!plate || (plate->IsDragging() && !plate->HasProducts())) return std::nullopt;
    return plate->IsDragging();
}

void SetPlateVisibility(const ServingPlate& plate, bool visible) {
    // Inactive children are included, so that one switched on later already has the right state.
    for (auto* renderer : plate.Object().GetComponentsInChildren<SpriteRenderer>(Include::Inactive)) {
        // The eaten food is still there until the end of the frame.
        renderer->SetEnabled(visible && !renderer->Object().IsBeingDestroyed());
    }
}

}  // namespace

void TrashBin::OnStart() {
    if (!spriteRenderer) spriteRenderer = GetComponent<SpriteRenderer>();
    SetState(false);
    if (auto* areas = SushiAreaController::Instance()) {
        areas->OnAreaChanged.Subscribe(this, [this](SushiAreaType area) {
            // Each entry into the kitchen schedules a check; gaveMultiSushiTip keeps the tip from
            // being repeated.
            if (area == SushiAreaType::Kitchen) CallAfter(tipDelay, [this] { CheckDayTips(); });
        });
    }
}

void TrashBin::SetState(bool open) {
    isOpen = open;
    if (spriteRenderer) spriteRenderer->sprite = open ? openSprite : closedSprite;
}

void TrashBin::OnTriggerEnter(Collider& other) {
    // Entering can only open the lid. Food already let go, and things that are not food, change
    // nothing here.
    if (IsOffered(other).value_or(false)) SetState(true);
}

void TrashBin::OnTriggerStay(Collider& other) {
    // The lid follows the item for as long as it stays: letting go of food turns the answer to
    // false and shuts it.
    if (const auto offered = IsOffered(other); offered && !isChewing) SetState(*offered);
}

void TrashBin::OnTriggerExit(Collider& other) {
    if (IsOffered(other).has_value() && !isChewing) SetState(false);
}

void TrashBin::OnItemTrashed() {
    PlayTrashSound();
    PlayEatSound();
    SpawnHearts();
    SetState(false);
}

void TrashBin::OnServingPlateTrashed(ServingPlate* plate) {
    if (!plate) return;
    // While one plate is being eaten, another with the warning takes the quick path below, so the
    // pie timer serves one plate at a time.
    if (plate->HasWrongPlateWarning() && !isEating) {
        StartRoutine(EatPlateRoutine(plate));
        return;
    }
    OnItemTrashed();
    plate->ClearPlate();
    plate->ReturnToPosition();
    plate->ResetDraggingState();
}

Routine TrashBin::EatPlateRoutine(Ref<ServingPlate> plate) {
    isEating = true;
    plate->SetDraggable(false);
    plate->ResetDraggingState();
    SetPlateVisibility(*plate, false);
    co_await Chew();

    // The plate may have been destroyed during the chewing. Its Ref then tests false and the slide
    // is skipped.
    if (plate) {
        plate->ClearFoodVisuals();
        plate->SetDirty(true);
        plate->Object().SetParent(nullptr);
        plate->SetPosition(Position());
        // Shown again only after the food is cleared and the plate stands at the bin, so the
        // player does not see it jump there.
        SetPlateVisibility(*plate, true);
        co_await LerpPlateToConveyor(plate);
    }
    // Reached with or without a plate; were it left set, no later plate would be eaten.
    isEating = false;
}

Routine TrashBin::Chew() {
    // Created for the first meal and used again for later ones.
    if (!eatingPieTimer) {
        const PieStyle style{.size = pieTimerSize, .background = pieTimerBgColor, .fill = pieTimerFillColor};
        eatingPieTimer = PieTimer::Create(Object(), "RiniEatingPieTimer", pieTimerOffset, style);
    }
    isChewing = true;
    PlayEatSound();
    SetState(true);
    eatingPieTimer->Show();
    co_await Animate(eatingDuration, Ease::Linear, [this](float t) { eatingPieTimer->SetProgress(t); });
    eatingPieTimer->Hide();
    PlayTrashSound();
    SpawnHearts();
    SetState(false);
    // From here on OnTriggerStay steers the lid again, so food still held over the bin can reopen
    // it.
    isChewing = false;
}

Routine TrashBin::LerpPlateToConveyor(Ref<ServingPlate> plate) {
    const Ref<ConveyorBelt> belt = ConveyorBelt::Instance();
    if (!belt) {
        // EatPlateRoutine turned dragging off. Without a belt to carry the plate away, the player
        // has to be able to pick it up.
        plate->SetDraggable(true);
        co_return;
    }
    plate->SetSortingOrder(SLIDING_PLATE_ORDER);
    co_await Glide(plate->Object(), belt->StartPosition(), plateToBeltLerpDuration);

    // A dirty plate left lying here is easily overlooked, and the day cannot end until it is washed.
    const float giveUpTime = Time::Now() + LONGEST_WAIT_FOR_GAP;
    // Ends when the start of the belt is free, when plate or belt is gone, or 5 seconds after the
    // glide finished. The null tests stand before the overlap test because it uses both objects.
    co_await WaitUntil([&] {
        return !plate || !belt || Time::Now() >= giveUpTime ||
               !belt->IsOverlappingBeltItem(belt->StartPosition(), plate->Object());
    });

    // The belt is asked even after the wait ran out. A plate that is gone or was taken needs
    // nothing more.
    if (!plate || (belt && belt->AddPlateToBelt(*plate, false))) co_return;
    plate->SetDraggable(true);
    // With this mark the hatch does not treat the plate as one to be sent.
    plate->cameFromConveyorBelt = true;
    Log::Warning("[TrashBin] Belt'e eklenemedi — tabak belt pozisyonunda bırakıldı");
}

void TrashBin::PlayTrashSound() const {
    PlaySfx(sfxHelper, trashSound);
}

void TrashBin::PlayEatSound() const {
    PlaySfx(sfxHelper, eatSound);
}

void TrashBin::SpawnHearts() const {
    SpawnHeartsAt(Position() + HEARTS_OFFSET);
}

void TrashBin::SpawnHeartsAt(Vec3 center) const {
    if (hearts) hearts->Play(center);
}

void TrashBin::ShowPlateHint(PlateTier tier) {
    if (popup) popup->ShowPlateHint(tier);
}

void TrashBin::HidePlateHint() {
    if (popup) popup->HidePlateHint();
}

void TrashBin::ShowRiniTip(const std::string& message, float duration) {
    if (popup && enableRiniTips) popup->ShowTip(message, duration);
}

void TrashBin::HideRiniTip() {
    if (popup) popup->HideTip();
}

void TrashBin::CheckDayTips() {
    const auto* ledger = EventDataManager::Instance();
    // Without a ledger the day counts as 1, which is before FIRST_TIP_DAY, so no tip appears.
    const int day = ledger ? ledger->GetCurrentDay() : 1;
    Log::Info("[RiniTip] CheckDayTips — day={0}, enabled={1}, tipText={2}, canvas={3}", day, enableRiniTips,
              popup && popup->tipText ? "OK" : "NULL", popup && popup->plateHintCanvas ? "OK" : "NULL");
    // The order matters: on an early day the test stops before the exchange, leaving the flag
    // unset. The other way round, a visit on day 1 would use up the tip.
    if (day < FIRST_TIP_DAY || std::exchange(gaveMultiSushiTip, true)) return;

    const std::string tip = T("Psst! If you place ingredients side by side, you can make multiple sushi at once!");
    Log::Info("[RiniTip] Multi-sushi ipucu gösteriliyor: {0}", tip);
    ShowRiniTip(tip);
}

std::string TrashBin::GetTooltipText() const {
    return tooltip::Card(T(displayName), T(description));
}

Vec3 TrashBin::GetTooltipPosition() const {
    return Position() + TOOLTIP_OFFSET;
}

}  // namespace game
