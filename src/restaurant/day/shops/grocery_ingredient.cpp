/*
 * Puts an ingredient on the grocery shelf: it answers GroceryItem's questions from the
 * progression, stock and season data, and builds its own coloured tooltip. A first purchase goes
 * through ProgressionManager, sets up the stock and then unlocks the recipes it completes. Unlock,
 * stock and season events lead back to RefreshState, so the shelf follows changes made elsewhere.
 */
#include "restaurant/day/shops/grocery_ingredient.h"

#include "common/core/tooltips/tooltip_text.h"
#include "common/frontend/localization/translate.h"
#include "restaurant/day/progression/progression_manager.h"
#include "restaurant/day/seasons/season_manager.h"
#include "restaurant/day/today.h"
#include "restaurant/kitchen/records/catalogue.h"
#include "restaurant/kitchen/stock/stock_manager.h"

namespace game {
namespace {

using tooltip::Bad;
using tooltip::Good;
using tooltip::Hint;

constexpr int DEFAULT_BATCH_PRICE = 5;
constexpr std::string_view DEBT_COLOR = "#E53935";

/// A line with a little space above it.
std::string Paragraph(const std::string& text) {
    // The spacer is a line of its own at 30% size, which leaves a smaller gap than an empty line
    // would.
    return "\n<size=30%> </size>\n" + tooltip::Sized(90, text);
}

std::string Detail(const std::string& text, int size = 85) {
    return "\n" + tooltip::Sized(size, text);
}

// Must run after the ingredient itself is unlocked, or AreAllIngredientsUnlocked() would fail for
// each recipe that uses it. A recipe of two ingredients is passed over when the first is bought
// and unlocked when the second is.
void UnlockRelatedRecipes(ProgressionManager& progression, const IngredientData* ingredient) {
    for (const SushiRecipeData* recipe : progression.allRecipes) {
        if (Contains(recipe->GetIngredients(), ingredient) && progression.AreAllIngredientsUnlocked(recipe)) {
            progression.UnlockRecipe(recipe);
        }
    }
}

}  // namespace

void GroceryIngredient::TryPurchase() {
    auto* progression = ProgressionManager::Instance();
    // A refused purchase ends here with no sound, event or refresh.
    if (!progression || !progression->TryPurchaseIngredient(ingredientData)) return;
    // Comes before RefreshState(), which reads the stock for the badge and price.
    if (auto* stock = StockManager::Instance()) stock->InitializeStock(ingredientData);
    Play(purchaseSound);
    RefreshState();
    // Raised before the related recipes are unlocked, so a listener cannot count on finding them
    // unlocked yet.
    OnIngredientPurchased->Raise(ingredientData);
    UnlockRelatedRecipes(*progression, ingredientData);
}

void GroceryIngredient::OnStart() {
    // Skips the changes of other ingredients, so that one sale does not redraw the whole shelf.
    // The trailing `auto...` swallows whatever further arguments an event passes, which lets one
    // handler serve both events.
    const auto refreshIfMine = [this](const IngredientData* ingredient, auto...) {
        if (ingredient == ingredientData) RefreshState();
    };
    if (auto* progression = ProgressionManager::Instance()) {
        progression->OnIngredientUnlocked.Subscribe(this, refreshIfMine);
        // Recipes and side dishes are not tied to one ingredient, and a new one can give this
        // ingredient a use, so these refresh without a filter.
        progression->OnRecipeUnlocked.Subscribe(this, &GroceryIngredient::RefreshState);
        progression->OnSideDishUnlocked.Subscribe(this, &GroceryIngredient::RefreshState);
    }
    if (auto* stock = StockManager::Instance()) stock->OnStockChanged.Subscribe(this, refreshIfMine);
    if (auto* calendar = SeasonManager::Instance()) {
        calendar->OnSeasonChanged.Subscribe(this, &GroceryIngredient::RefreshState);
    }
    GroceryItem::OnStart();
}

bool GroceryIngredient::IsOffered() const {
    const auto* progression = ProgressionManager::Instance();
    // Without a progression manager everything is offered. The later tests rely on this one coming
    // first, as they use the pointer.
    return !progression || progression->IsIngredientVisible(ingredientData) ||
           progression->IsIngredientNeededForNextDay(ingredientData);
}

bool GroceryIngredient::IsInSeason() const {
    // When this is false, RefreshState() hides the sprite and disables the collider, whereas an
    // ingredient that is merely not offered stays in view, greyed out.
    return ingredientData->IsAvailableInCurrentSeason();
}

bool GroceryIngredient::IsOwned() const {
    const auto* progression = ProgressionManager::Instance();
    return progression ? progression->IsIngredientUnlocked(ingredientData) : ingredientData->unlockedByDefault;
}

ShelfItem::Terms GroceryIngredient::UnlockTerms() const {
    return {ingredientData->unlockCost, ingredientData->requiredDay};
}

std::optional<GroceryItem::Stock> GroceryIngredient::ReadStock() const {
    auto* stock = StockManager::Instance();
    if (!stock) return std::nullopt;
    return Stock{stock->GetStock(ingredientData), stock->GetMaxStock(ingredientData),
                 stock->GetRestockQuote(*ingredientData)};
}

int GroceryIngredient::BatchPrice() const {
    return ingredientData->restockPrice > 0 ? ingredientData->restockPrice : DEFAULT_BATCH_PRICE;
}

bool GroceryIngredient::BuyRestock() {
    // Relies on TryRestock having read a stock first, which proves that the manager exists.
    if (!StockManager::Instance()->TryPurchaseRestock(ingredientData)) return false;
    OnIngredientRestocked->Raise(ingredientData);
    return true;
}

std::string GroceryIngredient::GetTooltipText() const {
    const std::string title = tooltip::Bold(tooltip::Sized(110, T(ingredientData->ingredientName)));
    return "<align=\"center\">" + tooltip::Colored(tooltip::TITLE_COLOR, title) + TooltipBody() + "</align>";
}

std::string GroceryIngredient::TooltipBody() const {
    if (!IsOffered()) {
        // The manager needs no test here: IsOffered() returns true without one, so this branch
        // implies that it exists. A first day of 0 or less means there is no day to name.
        const int firstDay = ProgressionManager::Instance()->GetFirstDayForIngredient(ingredientData);
        return Paragraph(Hint(firstDay > 0 ? AvailableFrom(firstDay) : T("Not yet available")));
    }
    // Season comes before ownership, so even an unlocked ingredient shows its seasons instead of
    // its stock while it is out of season.
    if (!IsInSeason()) return OutOfSeasonText();
    if (!IsUnlocked()) return LockedText();
    const std::optional<Stock> stock = ReadStock();
    return stock ? StockText(*stock) : "";
}

std::string GroceryIngredient::OutOfSeasonText() const {
    std::vector<std::string> seasons;
    for (const Season season : ALL_SEASONS) {
        // The names keep the order of ALL_SEASONS. If none match, the list stays empty and the
        // whole "Available" line is dropped.
        if (ingredientData->IsAvailableInSeason(season)) seasons.push_back(T(SeasonManager::GetSeasonName(season)));
    }
    return Paragraph(Bad(T("Not available this season"))) +
           (seasons.empty() ? "" : Detail(Hint(T("Available") + ": " + Good(Join(seasons, ", ")))));
}

std::string GroceryIngredient::LockedText() const {
    const Terms terms = UnlockTerms();
    std::string text = Paragraph(Bad(T("Locked"))) + Detail(Hint(PriceLine(terms)));
    if (const std::string day = DayLine(terms); !day.empty()) text += Detail(Hint(day));
    if (CanPurchase()) return text + Paragraph(Good(T("Click to Unlock")));
    // Waiting for a day gets the hint colour, lack of money the bad one. With requiredDay 5, day 3
    // gives "Not yet available" however low the balance is; from day 5 on, the money is named.
    return text + Paragraph(Today() < terms.requiredDay ? Hint(Refusal(terms)) : Bad(Refusal(terms)));
}

std::string GroceryIngredient::StockText(const Stock& stock) {
    const bool isInDebt = stock.count < 0;
    const std::string count = isInDebt ? tooltip::Colored(DEBT_COLOR, std::to_string(stock.count)) : CountText(stock);
    std::string text = Paragraph(Hint(T("Stock") + ": " + count));
    // A full shelf has no offer to show, so the price line and the call to click are left out.
    // Debt never gets here, because IsFull() needs a count of at least a positive maximum.
    if (stock.IsFull()) return text + Detail(Good(T("Max stock!")));

    text += Detail(Hint(OfferLine(stock)));
    if (isInDebt) text += Detail(Hint("(" + T("Restocks from 0") + ")"), 75);
    return text + Paragraph(CanAfford(stock.quote.price) ? Good(T("Click to Purchase")) : Bad(T("Not enough money")));
}

}  // namespace game
