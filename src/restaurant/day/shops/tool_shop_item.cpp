/*
 * Connects one tool to the shelf behaviour inherited from ShelfItem. UnlockTerms feeds the tool's
 * price and day into the item's state and its tooltip, so the two agree. A press asks the
 * progression manager to buy and, if that succeeds, plays the sound, shows the spent money and
 * raises OnToolPurchased.
 */
#include "restaurant/day/shops/tool_shop_item.h"

#include "common/core/tooltips/tooltip_text.h"
#include "common/frontend/localization/translate.h"
#include "restaurant/day/money/spend_money_text.h"
#include "restaurant/day/progression/progression_manager.h"
#include "restaurant/kitchen/records/ingredient_data.h"
#include "restaurant/kitchen/records/tool_data.h"

namespace game {

void ToolShopItem::RefreshState() {
    const auto* progression = ProgressionManager::Instance();
    // Without a progression manager, the tool's own default decides whether it shows as owned.
    ShowOwnership(progression ? progression->IsToolUnlocked(toolData) : toolData->unlockedByDefault, UnlockTerms());
}

std::string ToolShopItem::GetTooltipText() const {
    std::string body = toolData->shopDescription.empty() ? "" : "\n" + toolData->shopDescription;
    if (IsUnlocked()) return TooltipCard(T(toolData->toolName), body + "\n\n" + tooltip::Good(T("Purchased")));

    // From here on the tool is not owned: its terms, then the ingredients it unlocks, then either
    // an invitation to click or the reason for refusal.
    body += LockedParagraph(UnlockTerms());
    if (!toolData->unlocksIngredients.empty()) body += "\n\n" + T("Unlocks") + ":";
    for (const IngredientData* ingredient : toolData->unlocksIngredients) {
        body += "\n- " + tooltip::Good(T(ingredient->ingredientName));
    }
    body += "\n\n" + (CanPurchase() ? tooltip::Good(T("Click to Purchase")) : Refusal(UnlockTerms()));
    return TooltipCard(T(toolData->toolName), body);
}

void ToolShopItem::OnStart() {
    if (auto* progression = ProgressionManager::Instance()) {
        // The handler ignores which tool was unlocked, so another tool's unlocking refreshes this
        // item too.
        progression->OnToolUnlocked.Subscribe(this, &ToolShopItem::RefreshState);
    }
    ShelfItem::OnStart();
}

void ToolShopItem::OnPressed() {
    if (IsUnlocked()) return;
    // CanPurchase comes first, so a press it refuses never reaches TryPurchaseTool, whose result
    // has the last word.
    if (!CanPurchase() || !ProgressionManager::Instance()->TryPurchaseTool(toolData)) {
        Play(errorSound);
        return;
    }
    Play(purchaseSound);
    SpendMoneyText::Spawn(toolData->unlockCost, Position());
    OnToolPurchased->Raise(toolData);
}

ShelfItem::Terms ToolShopItem::UnlockTerms() const {
    return {toolData->unlockCost, toolData->requiredDay};
}

}  // namespace game
