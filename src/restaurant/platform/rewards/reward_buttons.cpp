/*
 * Pays out the money, time and customer rewards after the advert is confirmed, and runs the button
 * that ends the day. Each reward checks its settings and the managers it needs before it changes
 * anything, and logs one line on how it went. The closing button stands apart: a click acts at
 * once, and its visibility is worked out every frame.
 */
#include "restaurant/platform/rewards/reward_buttons.h"

#include "common/core/ledger/event_data_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "restaurant/core/game_canvas.h"
#include "restaurant/core/game_manager.h"
#include "restaurant/customers/customer.h"
#include "restaurant/customers/customer_manager.h"
#include "restaurant/day/day_manager.h"
#include "restaurant/persistence/sushi_save_manager.h"

namespace game {

void RewardAddMoney::OnSuccess() {
    if (moneyAmount <= 0) return LogRefusal("moneyAmount must be greater than 0.");

    // The game manager is only a fallback, so the amount is credited in one place.
    if (auto* ledger = EventDataManager::Instance()) {
        ledger->AddMoney(static_cast<float>(moneyAmount));
    } else if (auto* game = GameManager::Instance()) {
        game->AddMoney(moneyAmount);
    } else {
        return LogRefusal("Cannot find EventDataManager or GameManager.");
    }
    // Without an active slot the money still counts, but nothing is saved here.
    if (saveAfterReward && SushiSaveManager::ActiveSlot() >= 0) GameCanvas::SaveOrShowNotice();
    LogOutcome(Format("Added money: {0}", moneyAmount));
}

bool RewardAddTime::ShouldShowButton() const {
    const auto* day = DayManager::Instance();
    return !day || !day->IsClosingTime();
}

void RewardAddTime::OnSuccess() {
    if (seconds <= 0) return LogRefusal("seconds must be greater than 0.");
    auto* day = DayManager::Instance();
    if (!day) return LogRefusal("Cannot find DayManager.");
    day->AddTime(seconds, resumeExpiredTimer);
    LogOutcome(Format("Added time: {0} seconds", seconds));
}

std::vector<Ref<Customer>> RewardCustomerSatisfaction::Candidates() const {
    // A set target is the sole candidate: if it cannot be satisfied, nobody else is tried.
    if (targetCustomer) return {targetCustomer};
    if (const auto* manager = CustomerManager::Instance()) return manager->ActiveCustomers();
    const std::vector<Customer*> everyone = FindAll<Customer>();
    return {everyone.begin(), everyone.end()};
}

void RewardCustomerSatisfaction::OnSuccess() {
    if (ShouldBlockForTutorial()) return LogOutcome("Blocked during tutorial.");

    int satisfied = 0;
    // Candidates returns a list of its own, so customers who leave during the loop do not disturb
    // it.
    for (Customer* customer : Candidates()) {
        if (customer && customer->RewardSatisfyAndLeave()) ++satisfied;
        // This stops at the first success, not the first attempt. If the first customer refuses
        // and the second accepts, the count reaches 1 there and a third is left alone.
        if (satisfied > 0 && !satisfyAllActiveCustomers) break;
    }
    satisfied > 0 ? LogOutcome(Format("Satisfied customer count: {0}", satisfied))
                  : LogRefusal("No valid customer found.");
}

void OverBusiness::OnCreate() {
    visibilityGroup = Object().GetOrAddComponent<CanvasGroup>();
    if (!btn) btn = Object().GetComponentInChildren<Button>();
    btn->OnClick.Subscribe(this, [] {
        if (auto* day = DayManager::Instance()) day->ForceEndDay();
    });
}

void OverBusiness::OnUpdate() {
    // After closing time it would open the summary a second time.
    const auto* day = DayManager::Instance();
    visibilityGroup->SetShown(day && !day->IsTimerStopped() && !ShouldBlockForTutorial());
}

}  // namespace game
