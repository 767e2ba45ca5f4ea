/*
 * Keeps the running account of one visit and turns the final amount into money on the counter.
 * Plates are counted one by one at the price of their tier. Pay leaves the amount its caller has
 * worked out and doesn't look at the plate total or the extras itself.
 */
#include "restaurant/customers/visit/customer_bill.h"

#include "common/core/ledger/event_data_manager.h"
#include "restaurant/customers/customer_manager.h"
#include "restaurant/day/money/money_drop.h"
#include "restaurant/day/summary/day_summary_tracker.h"
#include "restaurant/kitchen/records/sushi_recipe_data.h"

namespace game {
namespace {

const Vec2 DROP_SCATTER{0.3f, 0.2f};

}  // namespace

void CustomerBill::CountPlate(PlateTier tier) {
    ++plateCount;
    plateTotal += GetTierPrice(tier);
    if (auto* summary = DaySummaryTracker::Instance()) summary->RecordPlateDelivered(tier, GetTierPrice(tier));
}

// A preferred tier wins over a named recipe, and only a request with neither searches the recipes
// on offer. With the default prices, fitting recipes at 200 and 400 yen give the tier of the 400
// one. Green stands in when nothing fits.
PlateTier CustomerBill::RewardTier(const OrderRequest& request) const {
    if (request.preferredTier) return *request.preferredTier;
    if (request.specificRecipe) return request.specificRecipe->plateTier;
    const auto* counter = CustomerManager::Instance();
    if (!counter) return PlateTier::Green;

    std::optional<PlateTier> dearest;
    for (const SushiRecipeData* recipe : counter->GetAvailableRecipes()) {
        if (!request.DoesRecipeMatch(recipe) || !request.DoesTierMatch(recipe->plateTier)) continue;
        if (!dearest || GetTierPrice(recipe->plateTier) > GetTierPrice(*dearest)) dearest = recipe->plateTier;
    }
    return dearest.value_or(PlateTier::Green);
}

void CustomerBill::Pay(int amount, Vec3 seat) const {
    // An amount of 0 leaves no money behind, but the order still counts as completed.
    if (amount > 0) SpawnMoneyDrop(amount, seat);
    if (auto* summary = DaySummaryTracker::Instance()) summary->RecordOrderCompleted(amount);
}

void CustomerBill::SpawnMoneyDrop(int amount, Vec3 seat) const {
    if (moneyDropTemplate) {
        const Vec3 scatter{Random::Range(-DROP_SCATTER.x, DROP_SCATTER.x),
                           Random::Range(-DROP_SCATTER.y, DROP_SCATTER.y), 0};
        GameObject& object = Instantiate(moneyDropTemplate, seat + moneyDropOffset + scatter);
        if (auto* drop = object.GetComponent<MoneyDrop>()) return drop->Initialize(amount);
        // An object without a MoneyDrop could never pay out, so it is removed and the amount goes
        // to the ledger below.
        object.Destroy();
    }
    if (auto* ledger = EventDataManager::Instance()) ledger->AddMoney(static_cast<float>(amount));
}

}  // namespace game
