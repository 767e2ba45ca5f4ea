/*
 * Keeps a tub's look in step with unlocks, season and stock, and turns pointer input into
 * selecting or placing its ingredient. Events refresh the cached isUnlocked, isInSeason and
 * targetColor, and OnUpdate eases the sprite towards that colour. A press runs through
 * OnPointerDown, OnPointerHeld and OnPointerUp, which share the optional press; it is set only
 * when the ingredient may be taken, so the later steps do nothing after a refusal.
 */
#include "restaurant/kitchen/ingredients/ingredient_station.h"

#include "common/core/hover/hover_scale_effect.h"
#include "common/core/tooltips/tooltip_text.h"
#include "common/core/world/carry.h"
#include "common/frontend/audio/sfx_helper.h"
#include "common/frontend/localization/translate.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "restaurant/day/progression/progression_manager.h"
#include "restaurant/day/seasons/season_manager.h"
#include "restaurant/kitchen/kitchen_manager.h"
#include "restaurant/kitchen/records/ingredient_data.h"
#include "restaurant/kitchen/stock/stock_manager.h"

namespace game {
namespace {

// Pointer travel on screen, in pixels, at which a press becomes a drag.
constexpr float DRAG_PIXEL_THRESHOLD = 10;

}  // namespace

void IngredientStation::OnCreate() {
    if (!spriteRenderer) spriteRenderer = GetComponent<SpriteRenderer>();
}

void IngredientStation::OnEnable() {
    RefreshUnlockStatus();
}

void IngredientStation::OnStart() {
    Subscribe();
    RefreshState();
}

void IngredientStation::OnUpdate() {
    if (!spriteRenderer) return;
    // At 4 per second, a frame of 0.02 s covers 8% of the remaining gap.
    spriteRenderer->SetColor(Lerp(spriteRenderer->GetColor(), targetColor, Time::Delta() * colorLerpSpeed));
}

void IngredientStation::Subscribe() {
    if (auto* kitchen = KitchenManager::Instance()) {
        kitchen->OnIngredientSelected.Subscribe(this, &IngredientStation::ShowSelection);
        kitchen->OnIngredientDeselected.Subscribe(this, &IngredientStation::ShowSelection);
    }
    if (auto* progression = ProgressionManager::Instance()) {
        progression->OnIngredientUnlocked.Subscribe(this, &IngredientStation::RefreshUnlockStatus);
        progression->OnRecipeUnlocked.Subscribe(this, &IngredientStation::RefreshUnlockStatus);
        progression->OnSideDishUnlocked.Subscribe(this, &IngredientStation::RefreshUnlockStatus);
    }
    if (auto* stock = StockManager::Instance()) {
        stock->OnStockChanged.Subscribe(this, [this](const IngredientData* changed, int) {
            // Stock affects only the tint here; whether the tub is shown depends on unlocks and
            // season.
            if (changed == ingredientData) targetColor = TargetColor();
        });
    }
    if (auto* seasons = SeasonManager::Instance()) {
        seasons->OnSeasonChanged.Subscribe(this, &IngredientStation::RefreshUnlockStatus);
    }
}

bool IngredientStation::HasStock() const {
    return ingredientData && ingredientData->HasStock();
}

int IngredientStation::GetCurrentStock() const {
    return ingredientData ? ingredientData->GetCurrentStock() : 0;
}

void IngredientStation::RefreshState() {
    RefreshUnlockStatus();
    // Skips the easing, so that the tub does not fade in from another colour at the start.
    if (spriteRenderer) spriteRenderer->SetColor(targetColor);
}

void IngredientStation::RefreshUnlockStatus() {
    if (!ingredientData) return;
    const auto* progression = ProgressionManager::Instance();
    // Without a progression manager the ingredient's default decides both whether it is unlocked
    // and whether it is needed.
    isUnlocked = progression ? progression->IsIngredientUnlocked(ingredientData) : ingredientData->unlockedByDefault;
    isInSeason = ingredientData->IsAvailableInCurrentSeason();
    const bool isNeeded = progression ? progression->IsIngredientVisible(ingredientData) : isUnlocked;
    // Only an unlocked ingredient is hidden out of season. A locked one that is needed stays
    // visible in lockedColor all year.
    SetShown(isNeeded && (isInSeason || !isUnlocked));
    targetColor = TargetColor();
}

void IngredientStation::SetShown(bool shown) {
    if (spriteRenderer) spriteRenderer->SetEnabled(shown);
    if (auto* collider = GetComponent<Collider>()) collider->SetEnabled(shown);
    // The station's own object is left active, so it can appear again when an event calls for it.
    // The overlay is left out of the loop and kept off in either case; the line after covers an
    // overlay that is not a child.
    for (GameObject* child : Object().ChildrenSnapshot()) child->SetActive(shown && lockOverlay != child);
    SetActive(lockOverlay, false);
}

Color IngredientStation::TargetColor() const {
    if (!isUnlocked) return lockedColor;
    const int stock = GetCurrentStock();
    // Also takes negative stock, even for an ingredient that may be overdrawn.
    if (stock <= 0) return outOfStockColor;
    // With a threshold of 5, a stock of 5 gives 0 and the plain unlocked colour, while 2 gives
    // 0.6, more than halfway to lowStockColor.
    return Lerp(unlockedColor, lowStockColor, InverseLerp(lowStockThreshold, 0, stock));
}

void IngredientStation::ShowSelection() {
    if (auto* hover = GetComponent<HoverScaleEffect>()) {
        // Runs on every selection and deselection, so a tub also drops its highlight when another
        // ingredient is taken.
        hover->SetHovered(ingredientData && KitchenManager::InHand() == ingredientData);
    }
}

std::string IngredientStation::GetTooltipText() const {
    if (!ingredientData) return T("Unknown Ingredient");
    const std::string name = T(ingredientData->ingredientName);
    const auto* stock = StockManager::Instance();
    if (!isUnlocked || !stock) return name;

    const int count = GetCurrentStock();
    if (count > 0) return tooltip::WithNote(name, Format("x{0}", count));
    if (!ingredientData->canGoNegative) return tooltip::WithNote(name, T("Out of Stock!"));
    // Reached at zero or below when overdrawing is allowed, so a count of -2 reads x-2 followed by
    // the penalty per use.
    const int penalty = stock->GetOverusePenalty(ingredientData);
    return tooltip::WithNote(name, Format("x{0} | {1}: ¥{2}/{3}", count, T("Penalty"), penalty, T("use")));
}

void IngredientStation::OnPointerEnter() {
    if (ingredientData && isUnlocked && isInSeason) PlaySfx(sfxHelper, ingredientData->hoverSound);
}

void IngredientStation::OnPointerDown() {
    // Forgets any earlier press first, so that a refusal below cannot leave an old one to be
    // finished by OnPointerUp.
    press.reset();
    if (!ingredientData) return;
    if (!isUnlocked) return Refuse(lockedSound);
    if (!isInSeason) return Refuse(outOfSeasonSound);
    // An ingredient that may go negative passes with no stock left. The order of these tests
    // decides which sound is heard when several apply.
    if (!ingredientData->canGoNegative && !HasStock()) return Refuse(outOfStockSound);
    press = Press{Input::PointerPosition()};
}

void IngredientStation::OnPointerHeld() {
    if (!press || press->isDrag) return;
    // Measured from where the press began: 6 pixels across and 8 up make exactly 10, which is a
    // drag. After that isDrag ends this method early, so the ingredient is selected once.
    if (Distance(Input::PointerPosition(), press->screenPosition) < DRAG_PIXEL_THRESHOLD) return;
    press->isDrag = true;
    KitchenManager::SelectIngredientStatic(ingredientData);
}

void IngredientStation::OnPointerUp() {
    const std::optional<Press> ended = std::exchange(press, std::nullopt);
    if (!ended) return;
    if (ended->isDrag) {
        KitchenManager::TryPlaceIngredientStatic(PointerAt());
        // The hand is emptied whether or not the piece was placed, and only afterwards, since the
        // drag put the ingredient in hand to be placed. A click instead leaves it in hand.
        KitchenManager::EmptyHand();
    } else {
        // The pointer needs no test here, as OnPointerDown starts a press only with an ingredient
        // set.
        PlaySfx(sfxHelper, ingredientData->selectSound);
        KitchenManager::SelectIngredientStatic(ingredientData);
    }
}

void IngredientStation::Refuse(Clip sound) const {
    PlaySfx(sfxHelper, sound ? sound : lockedSound);
}

}  // namespace game
