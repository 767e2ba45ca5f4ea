/*
 * Puts a tea herb on the grocery shelf by answering what GroceryItem asks: whether it is offered
 * and owned, what unlocking takes and how much is in stock. ProgressionManager settles the
 * unlocking and StockManager the stock. Their events lead back to RefreshState, which calls these
 * overrides again, so the herb holds no copy of the stock itself.
 */
#include "restaurant/day/shops/grocery_herb.h"

#include "common/core/tooltips/tooltip_text.h"
#include "common/frontend/localization/translate.h"
#include "restaurant/day/progression/progression_manager.h"
#include "restaurant/day/today.h"
#include "restaurant/kitchen/records/tea_herb_data.h"
#include "restaurant/kitchen/stock/stock_manager.h"

namespace game {
namespace {

constexpr int DEFAULT_BATCH_PRICE = 10;

}  // namespace

void GroceryHerb::TryPurchase() {
    auto* progression = ProgressionManager::Instance();
    if (progression && progression->TryPurchaseDrink(herbData)) {
        Play(purchaseSound);
        OnHerbPurchased->Raise(herbData);
    } else {
        Play(errorSound);
    }
    // Runs after a refusal too, so the tint and price match the current state either way.
    RefreshState();
}

void GroceryHerb::OnStart() {
    if (auto* stock = StockManager::Instance()) stock->OnHerbStockChanged.Subscribe(this, &GroceryHerb::RefreshState);
    if (auto* progression = ProgressionManager::Instance()) {
        progression->OnDrinkUnlocked.Subscribe(this, &GroceryHerb::RefreshState);
    }
    // Reaches ShelfItem::OnStart, which adds the balance subscription and does a refresh. An
    // override that left this out would miss price changes caused by spending elsewhere.
    GroceryItem::OnStart();
}

bool GroceryHerb::IsOffered() const {
    const auto* progression = ProgressionManager::Instance();
    if (!progression) return true;
    // An owned herb follows the progression's visibility, any other its day: with requiredDay 3 it
    // is greyed out on day 2 and offered on day 3.
    return IsOwned() ? progression->IsDrinkVisible(herbData) : Today() >= herbData->requiredDay;
}

bool GroceryHerb::IsOwned() const {
    const auto* progression = ProgressionManager::Instance();
    return progression ? progression->IsDrinkUnlocked(herbData) : herbData->unlockedByDefault;
}

ShelfItem::Terms GroceryHerb::UnlockTerms() const {
    return {herbData->unlockCost, herbData->requiredDay};
}

std::optional<GroceryItem::Stock> GroceryHerb::ReadStock() const {
    const auto* stock = StockManager::Instance();
    if (!stock) return std::nullopt;
    return Stock{stock->GetHerbStock(herbData), stock->GetMaxHerbStock(herbData),
                 stock->GetHerbRestockQuote(*herbData)};
}

int GroceryHerb::BatchPrice() const {
    // A restockPrice of 0 or less counts as unset and gives 10.
    return herbData->restockPrice > 0 ? herbData->restockPrice : DEFAULT_BATCH_PRICE;
}

bool GroceryHerb::BuyRestock() {
    // The manager is used without a test because TryRestock gets here only after ReadStock()
    // returned a value, which needs that same manager.
    if (!StockManager::Instance()->TryPurchaseHerbRestock(herbData)) return false;
    OnHerbRestocked->Raise(herbData);
    return true;
}

std::string GroceryHerb::GetTooltipText() const {
    const std::string description = herbData->shopDescription.empty() ? "" : "\n" + T(herbData->shopDescription);
    return TooltipCard(T(herbData->herbName), description + TooltipBody());
}

std::string GroceryHerb::TooltipBody() const {
    // The order of the tests matters: an herb that is not offered names its day and says nothing
    // of price or stock. Each branch starts with its own line breaks, because the text follows
    // straight after the name or description.
    if (!IsOffered()) return "\n\n" + AvailableFrom(herbData->requiredDay);
    if (!IsUnlocked()) {
        return LockedParagraph(UnlockTerms()) + "\n\n" +
               (CanPurchase() ? tooltip::Good(T("Click to Unlock")) : Refusal(UnlockTerms()));
    }
    const std::optional<Stock> stock = ReadStock();
    return stock ? StockText(*stock) : "";
}

std::string GroceryHerb::StockText(const Stock& stock) {
    const bool isInDebt = stock.count < 0;
    // Debt is printed bare, such as "-2", since "-2/10" in the approving colour of CountText would
    // mislead.
    std::string text = "\n\n" + T("Stock") + ": " + (isInDebt ? std::to_string(stock.count) : CountText(stock));
    if (stock.IsFull()) return text + "\n\n" + T("Max stock!");

    text += "\n" + OfferLine(stock);
    if (isInDebt) text += "\n(" + T("Restocks from 0") + ")";
    return text + "\n\n" +
           (CanAfford(stock.quote.price) ? tooltip::Good(T("Click to Purchase")) : T("Not enough money"));
}

}  // namespace game
