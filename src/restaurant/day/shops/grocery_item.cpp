/*
 * Draws a grocery item and turns a press into either its unlocking or a restock. RefreshState asks
 * the subclass for season, offer, ownership and stock, stores the ownership flags through
 * ShowOwnership, and then paints sprite, badge and price. OnPressed later decides by those stored
 * flags, so whatever changes ownership or the balance must be followed by a refresh.
 */
#include "restaurant/day/shops/grocery_item.h"

#include "common/core/ledger/yen.h"
#include "common/core/tooltips/tooltip_text.h"
#include "common/frontend/localization/translate.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "engine/text/text.h"
#include "restaurant/day/today.h"

namespace game {
namespace {

constexpr int LOW_STOCK = 3;

constexpr Color BADGE_LOCK{1, 0.88f, 0.1f};
constexpr Color COUNT_IN_DEBT{0.9f, 0.2f, 0.4f};
constexpr Color COUNT_FULL{0.18f, 0.49f, 0.2f};
constexpr Color BADGE_IN_DEBT{1, 0.7f, 0.75f};
constexpr Color BADGE_EMPTY{0.9f, 0.25f, 0.25f};
constexpr Color BADGE_LOW{0.95f, 0.75f, 0.1f};

// Debt and empty are tested before the low mark, which would otherwise catch them: -1 is pink, 0
// red, 1 to 3 amber, and 4 or more white.
Color BadgeColor(int count) {
    if (count < 0) return BADGE_IN_DEBT;
    if (count == 0) return BADGE_EMPTY;
    return count <= LOW_STOCK ? BADGE_LOW : colors::WHITE;
}

}  // namespace

void GroceryItem::RefreshState() {
    // Unset until ShelfItem::OnCreate has run; a refresh before that does nothing.
    if (!spriteRenderer) return;
    const bool isInSeason = IsInSeason();
    const bool isOnSale = isInSeason && IsOffered();
    spriteRenderer->SetEnabled(isInSeason);
    if (auto* collider = GetComponent<Collider>()) collider->SetEnabled(isInSeason);
    SetActive(sign, isOnSale);
    SetActive(badge, isOnSale);
    // Must precede all reading of IsUnlocked() and CanPurchase() below, as it sets both. It also
    // sets the tint and lock icon, which the later steps may override.
    ShowOwnership(IsOwned(), UnlockTerms());
    if (!isOnSale) {
        spriteRenderer->SetColor(greyedOutTint);
        SetActive(lockIconRenderer, false);
        return;
    }

    SetActive(badgeLockIcon, !IsUnlocked());
    SetActive(badgeCountText, IsUnlocked());
    if (badgeLockIcon) badgeLockIcon->SetColor(BADGE_LOCK);
    if (const auto stock = IsUnlocked() ? ReadStock() : std::nullopt) ShowStock(*stock);
    ShowPrice();
}

void GroceryItem::ShowPrice() {
    if (!priceText) return;
    std::optional<int> price;
    bool isAffordable = false;
    if (!IsUnlocked()) {
        price = UnlockTerms().unlockCost;
        isAffordable = CanPurchase();
    } else if (const std::optional<Stock> stock = ReadStock(); stock && !stock->IsFull()) {
        price = stock->quote.price;
        // The label shows the quote, but its colour tests the full batch price, as TryRestock
        // does. With a batch price of 10, a quote of 4 and a balance of 6, the 4 appears in the
        // unaffordable colour.
        isAffordable = CanAfford(BatchPrice());
    }
    priceText->SetText(price ? FormatYen(*price) : "");
    priceText->SetColor(isAffordable ? affordablePriceColor : unaffordablePriceColor);
}

void GroceryItem::ShowStock(const Stock& stock) {
    // With more than 3 in stock, the tint from ShowOwnership stays unless the shelf is full and
    // the subclass set a fullStockTint.
    if (stock.count <= LOW_STOCK) {
        spriteRenderer->SetColor(stock.count <= 0 ? outOfStockTint : needsRestockTint);
    } else if (stock.IsFull() && fullStockTint) {
        spriteRenderer->SetColor(*fullStockTint);
    }
    // A badge must come with its background and count text, which are used untested.
    if (!badge) return;
    badgeBgImage->SetColor(BadgeColor(stock.count));
    badgeCountText->SetText(std::to_string(stock.count));
    badgeCountText->SetColor(stock.count < 0 ? COUNT_IN_DEBT : stock.IsFull() ? COUNT_FULL : colors::BLACK);
}

void GroceryItem::TryRestock() {
    const std::optional<Stock> stock = ReadStock();
    if (!stock) return;
    // The tests run from left to right, so BuyRestock() is not tried for a full shelf or a short
    // balance.
    if (!stock->IsFull() && CanAfford(BatchPrice()) && BuyRestock()) {
        Play(restockSound ? restockSound : purchaseSound);
    } else {
        Play(errorSound);
    }
    RefreshState();
}

void GroceryItem::OnPressed() {
    // ShelfItem::OnPointerDown has already checked that the item is offered and that nothing
    // covers the shop.
    if (IsInSeason() && IsUnlocked()) {
        TryRestock();
    } else if (IsInSeason() && CanPurchase()) {
        TryPurchase();
    } else {
        Play(errorSound);
    }
}

std::string GroceryItem::CountText(const Stock& stock) {
    // A count of 4 gives "4/10" with a maximum of 10, and "4" without a maximum.
    return tooltip::Good(Format(stock.maximum > 0 ? "{0}/{1}" : "{0}", stock.count, stock.maximum));
}

std::string GroceryItem::OfferLine(const Stock& stock) {
    return Format("{0} {1} +{2} {3}", tooltip::Good(Format("¥{0}", stock.quote.price)), T("for"), stock.quote.amount,
                  T("stock"));
}

std::string GroceryItem::AvailableFrom(int day) {
    return T("Available from") + " " + tooltip::Good(Format("{0} {1}", T("Day"), day));
}

}  // namespace game
