/*
 * Lets the player drag a pinch of one herb from its jar into a cup. A press that passes the unlock
 * and stock checks makes a carried object, which OnUpdate moves with the pointer until it is
 * released or cancelled. On release the nearest cup in service whose own drop radius covers the
 * spot is chosen, and if it can take a herb, a routine lets the pinch fall in. Stock is spent only
 * at the end of that fall, once the cup has accepted the herb.
 */
#include "restaurant/stations/tea/tea_herb_station.h"

#include "common/core/world/carry.h"
#include "common/core/world/reach.h"
#include "common/frontend/audio/sfx_helper.h"
#include "common/frontend/localization/translate.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/input/input.h"
#include "restaurant/day/progression/progression_manager.h"
#include "restaurant/kitchen/kitchen_manager.h"
#include "restaurant/kitchen/records/tea_herb_data.h"
#include "restaurant/kitchen/stock/stock_manager.h"
#include "restaurant/stations/tea/tea_cup.h"

namespace game {
namespace {

constexpr float HERB_DEPTH = -1;
constexpr float FALL_DURATION = 0.3f;
constexpr float FALL_SPIN = 180;  ///< Degrees a second.
constexpr float LANDING_HEIGHT = 0.1f;
constexpr float LANDING_SCALE = 0.5f;

}  // namespace

void TeaHerbStation::OnCreate() {
    if (!spriteRenderer) spriteRenderer = GetComponent<SpriteRenderer>();
}

// The events bring only later changes, so the refresh after subscribing reads what is unlocked and
// in stock now.
void TeaHerbStation::OnStart() {
    if (auto* stock = StockManager::Instance()) stock->OnHerbStockChanged.Subscribe(this, &TeaHerbStation::UpdateTint);
    if (auto* progression = ProgressionManager::Instance()) {
        progression->OnDrinkUnlocked.Subscribe(this, &TeaHerbStation::OnDrinkUnlocked);
    }
    RefreshState();
}

void TeaHerbStation::RefreshState() {
    if (!herbData) return;
    const auto* progression = ProgressionManager::Instance();
    // Without a progression manager the herb's own default decides, and a herb locked by default
    // is then treated as not visible either.
    isUnlocked = progression ? progression->IsDrinkUnlocked(herbData) : herbData->unlockedByDefault;
    SetShelfVisible(Object(), spriteRenderer, progression ? progression->IsDrinkVisible(herbData) : isUnlocked);
    UpdateTint();
}

void TeaHerbStation::OnDrinkUnlocked(const TeaHerbData* drink) {
    // The event names the drink it is about, so the jar passes over those for other herbs.
    if (drink != herbData) return;
    isUnlocked = true;
    SetShelfVisible(Object(), spriteRenderer, true);
    UpdateTint();
}

void TeaHerbStation::UpdateTint() {
    if (!herbData) return;
    const auto* stock = StockManager::Instance();
    // With no stock manager the count is the largest int, so the jar is tinted as well stocked.
    // This agrees with CheckStock, which then lets every press through.
    const int count = stock ? stock->GetHerbStock(herbData) : std::numeric_limits<int>::max();
    SetTint(spriteRenderer, colors.For(isUnlocked, count, herbData->canGoNegative));
}

void TeaHerbStation::OnPointerDown() {
    // Only one pinch can be in hand: draggedHerb holds a single object, and overwriting it would
    // leave the first one hanging with nothing to move or destroy it.
    if (draggedHerb || !herbData) return;
    if (isUnlocked && CheckStock()) {
        TakeHerb();
    } else {
        PlaySfx(sfxHelper, errorSound);
    }
}

/// Tells the player when it is only the money for the penalty that is lacking.
bool TeaHerbStation::CheckStock() {
    const auto* stock = StockManager::Instance();
    if (!stock || stock->CanUseHerbStock(herbData)) return true;
    const auto* kitchen = KitchenManager::Instance();
    if (kitchen && herbData->canGoNegative) kitchen->ShowFloatingWarning(PointerAt(), T("Not enough money!"));
    return false;
}

void TeaHerbStation::TakeHerb() {
    const std::string name = "Dragged_" + herbData->herbName;
    draggedHerb = draggedHerbTemplate ? Instantiate(draggedHerbTemplate, PointerAt(HERB_DEPTH))
                                      : MakeCarriedSprite(name, herbData->herbSprite, draggedHerbScale, HERB_DEPTH);
    draggedHerb->SetName(name);
    // Name and scale are set on both paths, because an instance of the template brings its own.
    draggedHerb->SetLocalScale(draggedHerbScale);
    PlaySfx(sfxHelper, herbData->pickupSound ? herbData->pickupSound : pickupSound);
}

void TeaHerbStation::OnUpdate() {
    if (!draggedHerb) return;
    FollowPointer(*draggedHerb, HERB_DEPTH);
    // Release is tested before cancelling, so when both come in one frame the herb is dropped. The
    // field is emptied before Drop runs, which lets a new pinch be taken while this one still
    // falls.
    if (Input::Released()) {
        Drop(*std::exchange(draggedHerb, nullptr));
    } else if (CarryCancelled()) {
        draggedHerb->DestroyNow();
    }
}

// Takes over the herb: either FallInto destroys it after landing or the last line here does. No
// stock is spent on a miss or a refusal.
void TeaHerbStation::Drop(GameObject& herb) {
    TeaCup* cup = FindTargetCup(herb.Position());
    if (cup && cup->CanAddHerb()) {
        Log::Info("[TeaHerbStation] BAŞARILI: {0} seçildi, dist={1:F2}", cup->Name(),
                  PlanarDistance(herb.Position(), cup->Position()));
        StartRoutine(FallInto(cup, herb));
        return PlaySfx(sfxHelper, herbData->dropSound ? herbData->dropSound : dropSound);
    }
    if (cup) {
        Log::Info("[TeaHerbStation] Cup bulundu ama CanAddHerb=false: {0} state={1} dirty={2}", cup->Name(),
                  cup->State(), cup->IsDirtyDish());
        PlaySfx(sfxHelper, errorSound);
    } else {
        Log::Info("[TeaHerbStation] Hiçbir uygun cup bulunamadı (tümü dirty/disabled veya menzil dışı)");
    }
    herb.Destroy();
}

// Whether the cup can take a herb is logged but not used as a filter. With a full cup 0.3 away and
// a free one 0.6 away, both in range, the full one is picked and Drop refuses the herb.
TeaCup* TeaHerbStation::FindTargetCup(Vec3 dropPoint) const {
    Log::Info("[TeaHerbStation] CheckDrop: {0} cup bulundu, dropPos={1}", FindAll<TeaCup>().size(), dropPoint);
    return FindNearest<TeaCup>(dropPoint, [dropPoint](const TeaCup& cup) {
        const float distance = PlanarDistance(dropPoint, cup.Position());
        const bool isInRange = distance <= cup.dropRadius;
        Log::Info(
            "[TeaHerbStation]   {0} | pos={1} | dist={2:F2} | radius={3} | inRange={4} | dirty={5} | enabled={6} | "
            "state={7} | CanAddHerb={8}",
            cup.Name(), cup.Position(), distance, cup.dropRadius, isInRange, cup.IsDirtyDish(), cup.IsEnabled(),
            cup.State(), cup.CanAddHerb());
        return isInRange && cup.IsInService();
    });
}

// Both objects come as Ref values because the routine runs on after Drop has returned, and either
// may be gone by then.
Routine TeaHerbStation::FallInto(Ref<TeaCup> cup, Ref<GameObject> herb) {
    // The turn is given as a total angle: 180 degrees a second for 0.3 seconds makes 54 degrees.
    TweenTurn(*herb, FALL_SPIN * FALL_DURATION, FALL_DURATION).SetEase(Ease::Linear);
    const GlideStyle fall{.ease = Ease::InQuad, .scale = herb->LocalScale() * LANDING_SCALE};
    co_await Glide(herb, cup->Position() + Vec3(0, LANDING_HEIGHT, 0), FALL_DURATION, fall);
    // The cup is tested again because it may have gone or taken another herb during the fall.
    // Stock follows AddHerb's answer, so a pinch that comes too late costs nothing.
    const bool wasTaken = cup && cup->AddHerb(herbData);
    auto* stock = StockManager::Instance();
    if (wasTaken && stock) stock->UseHerbStock(herbData);
    Destroy(herb);
}

std::string TeaHerbStation::GetTooltipText() const {
    if (!herbData) return T("Unknown Herb");
    const auto* stock = StockManager::Instance();
    // A locked herb shows its name alone, without count or penalty.
    if (!isUnlocked || !stock) return T(herbData->herbName);
    return ShelfTooltip(T(herbData->herbName), stock->GetHerbStock(herbData), herbData->canGoNegative,
                        stock->GetHerbOverusePenalty(herbData));
}

}  // namespace game
