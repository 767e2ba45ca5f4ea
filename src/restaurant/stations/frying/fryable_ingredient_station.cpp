#include "restaurant/stations/frying/fryable_ingredient_station.h"

#include "common/core/hover/hover_scale_effect.h"
#include "common/core/world/carry.h"
#include "common/frontend/audio/sfx_helper.h"
#include "common/frontend/localization/translate.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/sprite_renderer.h"
#include "restaurant/day/progression/progression_manager.h"
#include "restaurant/kitchen/records/ingredient_data.h"
#include "restaurant/kitchen/stock/stock_manager.h"
#include "restaurant/stations/frying/fryable_ingredient.h"

namespace game {

void FryableIngredientStation::OnCreate() {
    if (!spriteRenderer) spriteRenderer = GetComponent<SpriteRenderer>();
    if (!audioSource) audioSource = GetComponent<AudioSource>();
    if (auto* hoverScaleEffect = GetComponent<HoverScaleEffect>()) hoverScaleEffect->SetEnabled(false);
}

void FryableIngredientStation::OnStart() {
    if (auto* progression = ProgressionManager::Instance()) {
        progression->OnIngredientUnlocked.Subscribe(this, &FryableIngredientStation::OnIngredientUnlocked);
        progression->OnRecipeUnlocked.Subscribe(this, &FryableIngredientStation::RefreshUnlockStatus);
        progression->OnSideDishUnlocked.Subscribe(this, &FryableIngredientStation::RefreshUnlockStatus);
    }
    if (auto* stock = StockManager::Instance()) {
        stock->OnStockChanged.Subscribe(this, [this](const IngredientData* ingredient, int /*count*/) {
            if (ingredient == ingredientData) UpdateTint();
        });
    }
    RefreshUnlockStatus();
}

void FryableIngredientStation::RefreshUnlockStatus() {
    if (!ingredientData) return;
    const auto* progression = ProgressionManager::Instance();
    isUnlocked = progression ? progression->IsIngredientUnlocked(ingredientData) : ingredientData->unlockedByDefault;
    SetVisible(progression ? progression->IsIngredientVisible(ingredientData) : isUnlocked);
}

void FryableIngredientStation::OnIngredientUnlocked(const IngredientData* ingredient) {
    if (ingredient != ingredientData) return;
    isUnlocked = true;
    SetVisible(true);
}

void FryableIngredientStation::SetVisible(bool visible) {
    SetShelfVisible(Object(), spriteRenderer, visible);
    SetActive(lockOverlay, false);
    UpdateTint();
}

void FryableIngredientStation::UpdateTint() {
    SetTint(spriteRenderer, colors.For(isUnlocked, GetCurrentStock(), ingredientData->canGoNegative));
}

bool FryableIngredientStation::HasStock() const {
    return !StockManager::Instance() || GetCurrentStock() > 0;
}

int FryableIngredientStation::GetCurrentStock() const {
    if (!ingredientData) return 0;
    auto* stock = StockManager::Instance();
    return stock ? stock->GetStock(ingredientData) : ingredientData->startingStock;
}

void FryableIngredientStation::OnPointerDown() {
    if (currentSpawnedIngredient || !ingredientData) return;
    auto* stock = StockManager::Instance();
    if (!isUnlocked) {
        PlaySfx(audioSource, lockedSound);
    } else if (stock && !stock->CanUseStock(ingredientData)) {
        PlaySfx(audioSource, outOfStockSound);
    } else {
        LetPieceOut();
    }
}

void FryableIngredientStation::LetPieceOut() {
    GameObject& piece = MakeCarriedSprite("Fryable_" + ingredientData->ingredientName, ingredientData->ingredientSprite,
                                          Vec3(spawnedScale), 0);
    currentSpawnedIngredient = piece.AddComponent<FryableIngredient>(ingredientData, *this);
    PlaySfx(audioSource, selectSound);
}

void FryableIngredientStation::OnIngredientUsed() {
    if (auto* stock = StockManager::Instance()) stock->UseStock(ingredientData);
}

std::string FryableIngredientStation::GetTooltipText() const {
    if (!ingredientData) return T("Unknown Ingredient");
    const auto* stock = StockManager::Instance();
    const std::string name = T(ingredientData->ingredientName);
    if (!isUnlocked || !stock) return name;
    return ShelfTooltip(name, GetCurrentStock(), ingredientData->canGoNegative,
                        stock->GetOverusePenalty(ingredientData));
}

}  // namespace game
