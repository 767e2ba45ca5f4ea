/*
 * Holds the ingredient in hand and takes it through a placement: stock check, plate, stock charge,
 * event. Selecting and deselecting each raise an event and change the pointer's picture, so the
 * cursor follows the hand. The static calls look up the scene's instance each time and have no
 * effect, or give null or false, without one. Recipes are matched here too, among those that the
 * player has unlocked.
 */
#include "restaurant/kitchen/kitchen_manager.h"

#include "common/core/floating_text/floating_text_animation.h"
#include "common/frontend/localization/translate.h"
#include "engine/input/input.h"
#include "engine/input/system_cursor.h"
#include "engine/text/world_text.h"
#include "restaurant/day/money/spend_money_text.h"
#include "restaurant/day/progression/progression_manager.h"
#include "restaurant/kitchen/mat/server_plate.h"
#include "restaurant/kitchen/records/ingredient_data.h"
#include "restaurant/kitchen/records/recipe_search.h"
#include "restaurant/kitchen/stock/stock_manager.h"

namespace game {
namespace {

constexpr int WARNING_SORTING_ORDER = 200;
constexpr float WORLD_UNITS_PER_FONT_POINT = 0.1f;

void SetPointerSprite(const SpritePtr& sprite) {
    SystemCursor& cursor = SystemCursor::Current();
    cursor.sprite = sprite;
    cursor.hotSpot = {0.5f, 0.5f};
}

}  // namespace

void KitchenManager::OnCreate() {
    static_cast<void>(ClaimInstance());
}

// Goes through EmptyHand, so a cancel with nothing in hand raises no event.
void KitchenManager::OnUpdate() {
    if (Input::Pressed(Key::Escape) || Input::Pressed(PointerButton::Secondary)) EmptyHand();
}

void KitchenManager::SelectIngredient(const IngredientData* ingredient, bool skipStockCheck) {
    // Null lands here as well, so the deselected event is raised even if the hand was empty. The
    // comparison looks at the ingredient alone: choosing the same one with another
    // `skipStockCheck` also puts it away.
    if (!ingredient || ingredient == selectedIngredient) return DeselectIngredient();
    selectedIngredient = ingredient;
    // Both fields are set before the event, so a listener that asks for the selection sees the new
    // piece together with its stock rule.
    selectedSkipsStock = skipStockCheck;
    OnIngredientSelected.Raise(ingredient);
    SetPointerSprite(ingredient->cursorSprite ? ingredient->cursorSprite : ingredient->ingredientSprite);
}

void KitchenManager::DeselectIngredient() {
    // The hand is emptied before the event, so listeners already find nothing selected.
    selectedIngredient = nullptr;
    selectedSkipsStock = false;
    OnIngredientDeselected.Raise();
    SetPointerSprite(nullptr);
}

bool KitchenManager::TryPlaceIngredient(Vec3 worldPosition) {
    // Kept in a local, so the log and the event still name the laid piece if the selection changes
    // during the calls between.
    const IngredientData* ingredient = selectedIngredient;
    if (!ingredient || !currentPlate || currentPlate->IsLocked()) return false;

    const bool costsStock = !selectedSkipsStock;
    // The order matters: the check comes before the plate changes, and the charge only after the
    // plate has taken the piece. A piece that the plate refuses therefore costs nothing.
    if (costsStock && !CheckStockFor(*ingredient, worldPosition)) return false;
    if (!currentPlate->TryAddIngredient(ingredient)) return false;
    if (costsStock) SpendStockOf(*ingredient, worldPosition);

    Log::Info("[KitchenManager] OnIngredientPlaced firing: {0} (ID: {1})", ingredient->ingredientName,
              ingredient->ingredientID);
    OnIngredientPlaced.Raise(ingredient);
    // A piece that skips the stock leaves the hand after one laying, otherwise it could be laid
    // again and again for free. A piece from the stock stays in hand for the next cell.
    if (selectedSkipsStock) DeselectIngredient();
    return true;
}

bool KitchenManager::CheckStockFor(const IngredientData& ingredient, Vec3 noticePosition) const {
    auto* stock = StockManager::Instance();
    // Without a stock manager nothing is limited, and SpendStockOf then charges nothing either.
    if (!stock || stock->CanUseStock(&ingredient)) return true;
    // An ingredient that may go negative is refused for lack of money, which the player is told.
    // For the others the refusal only reaches the log.
    if (ingredient.canGoNegative) {
        ShowFloatingWarning(noticePosition, T("Not enough money!"));
    } else {
        Log::Info("[KitchenManager] {0} stok bitti! Refill gerekli.", ingredient.ingredientName);
    }
    return false;
}

void KitchenManager::SpendStockOf(const IngredientData& ingredient, Vec3 noticePosition) const {
    auto* stock = StockManager::Instance();
    if (!stock) return;
    // Asked before the use, because afterwards the last regular piece would look like an overuse.
    // With one left no penalty shows; with none left it does, if the use goes through.
    const bool overused = !stock->HasStock(&ingredient);
    // UseStock stands first in the condition so that it runs for each piece. The tests after it
    // decide only whether the penalty text appears.
    if (stock->UseStock(&ingredient) && overused && currentPlate && currentPlate->showPenaltyText) {
        SpendMoneyText::Spawn(stock->GetOverusePenalty(&ingredient), noticePosition);
    }
}

void KitchenManager::ShowFloatingWarning(Vec3 worldPos, const std::string& message) const {
    GameObject& warning = GameObject::Create("FloatingWarning", nullptr, worldPos);
    auto& text = warning.AddComponent<WorldText>();
    text.SetText(message);
    // The default size of 5 gives 5 * 0.1 = 0.5 world units, which the text's own density then
    // turns into pixels.
    text.SetFontSize(warningFontSize * WORLD_UNITS_PER_FONT_POINT * text.pixelsPerUnit);
    text.SetColor(warningTextColor);
    text.outline.color = colors::WHITE;
    text.sortingOrder = WARNING_SORTING_ORDER;
    warning.AddComponent<FloatingTextAnimation>().Initialize(warningDuration, warningFloatY, warningTextColor);
}

std::vector<const SushiRecipeData*> KitchenManager::UnlockedRecipes() const {
    const auto* progression = ProgressionManager::Instance();
    // Without a progression manager the whole catalogue counts as learned.
    if (!progression) return allRecipes;
    return Filter(allRecipes, [&](const auto* recipe) { return progression->IsRecipeUnlocked(recipe); });
}

const SushiRecipeData* KitchenManager::FindMatchingRecipe(std::span<const IngredientData* const> plateIngredients,
                                                          const FormFilter& forms) const {
    // The first match wins, so the order of `allRecipes` decides when several recipes fit the same
    // ingredients. Callers must expect null when none does.
    for (const SushiRecipeData* recipe : UnlockedRecipes()) {
        if (forms.Admits(*recipe) && DoesMatchRecipe(plateIngredients, *recipe)) return recipe;
    }
    Log::Warning("HICBIR TARIF ESLESMEDI!");
    return nullptr;
}

void KitchenManager::SelectIngredientStatic(const IngredientData* ingredient) {
    if (auto* kitchen = Instance()) kitchen->SelectIngredient(ingredient);
}

void KitchenManager::DeselectIngredientStatic() {
    if (auto* kitchen = Instance()) kitchen->DeselectIngredient();
}

bool KitchenManager::TryPlaceIngredientStatic(Vec3 worldPosition) {
    auto* kitchen = Instance();
    return kitchen && kitchen->TryPlaceIngredient(worldPosition);
}

void KitchenManager::EmptyHand() {
    // InHand gives null both for an empty hand and for a scene without a kitchen, so one test
    // covers both.
    if (InHand()) DeselectIngredientStatic();
}

const IngredientData* KitchenManager::InHand() {
    const auto* kitchen = Instance();
    return kitchen ? kitchen->selectedIngredient : nullptr;
}

ServerPlate* KitchenManager::Mat() {
    const auto* kitchen = Instance();
    return kitchen ? kitchen->currentPlate.Get() : nullptr;
}

}  // namespace game
