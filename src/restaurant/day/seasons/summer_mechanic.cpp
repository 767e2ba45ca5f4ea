/*
 * Turns some arriving customers into rush orders while summer lasts, and tallies how they end.
 * Activation clears the counters and subscribes to arrivals; each arrival is then drawn against
 * the rush chance, and the two report methods count an outcome and pass the customer on to
 * listeners. Deactivation ends the subscription but leaves the counters readable.
 */
#include "restaurant/day/seasons/summer_mechanic.h"

#include "common/frontend/localization/translate.h"
#include "restaurant/customers/customer.h"
#include "restaurant/customers/customer_manager.h"

namespace game {

std::string SummerMechanic::MechanicDescription() const {
    // The zone is a fraction, shown as a whole percentage: 0.5 reads as 50%.
    return Format("{0}\n{1} {2}%: +${3} {4}", T("Some orders are Rush Orders!"), T("Deliver within first"),
                  static_cast<int>(rushZonePercent * 100), rushBonusAmount, T("bonus"));
}

void SummerMechanic::ReportRushBonusEarned(Customer* customer) {
    // The increment sits inside the log call, so removing the log line would also stop the count.
    Log::Info("[SummerMechanic] RUSH BONUS EARNED! Total: {0}", ++rushBonusesEarned);
    OnRushBonusEarned.Raise(customer);
}

void SummerMechanic::ReportRushBonusMissed(Customer* customer) {
    Log::Info("[SummerMechanic] Rush bonus missed. Total missed: {0}", ++rushBonusesMissed);
    OnRushBonusMissed.Raise(customer);
}

void SummerMechanic::LogStatistics() const {
    Log::Info("=== SUMMER MECHANIC STATISTICS ===");
    Log::Info("Active: {0}", IsActive());
    Log::Info("Total Rush Orders: {0}", totalRushOrders);
    Log::Info("Bonuses Earned: {0}", rushBonusesEarned);
    Log::Info("Bonuses Missed: {0}", rushBonusesMissed);
    // The guard avoids a division by zero, and 100.0 keeps the sum out of integer arithmetic: 3
    // earned of 4 gives 75.0%. Rush orders still open lower the rate until they are earned.
    if (totalRushOrders > 0) Log::Info("Success Rate: {0:F1}%", 100.0 * rushBonusesEarned / totalRushOrders);
}

void SummerMechanic::OnActivated() {
    totalRushOrders = rushBonusesEarned = rushBonusesMissed = 0;
    if (auto* seating = CustomerManager::Instance()) {
        seating->OnCustomerArrived.Subscribe(this, &SummerMechanic::OnCustomerArrived);
    }
    Log::Info("[SummerMechanic] ACTIVE! Rush chance: %{0}, Zone: %{1}, Bonus: ${2}", rushOrderChance * 100,
              rushZonePercent * 100, rushBonusAmount);
}

void SummerMechanic::OnDeactivated() {
    // Pairs with the subscription in OnActivated; without it customers would go on receiving rush
    // orders after summer.
    if (auto* seating = CustomerManager::Instance()) seating->OnCustomerArrived.Unsubscribe(this);
    Log::Info("[SummerMechanic] DEACTIVATED - Total Rush: {0}, Earned: {1}, Missed: {2}", totalRushOrders,
              rushBonusesEarned, rushBonusesMissed);
}

void SummerMechanic::OnRegistryMissing() const {
    Log::Warning("[SummerMechanic] SeasonalMechanicManager not found!");
}

void SummerMechanic::OnCustomerArrived(Customer* customer) {
    // With a chance of 0.3, a draw of 0.2 makes a rush order and a draw of 0.7 leaves the customer
    // as it is.
    if (!customer || Random::Value() > rushOrderChance) return;
    // The customer is marked and counted before the event, so listeners find both up to date.
    customer->SetRushOrder(true, rushZonePercent, rushBonusAmount);
    ++totalRushOrders;
    Log::Info("[SummerMechanic] RUSH ORDER assigned: {0}", customer->Name());
    OnRushOrderAssigned.Raise(customer);
}

}  // namespace game
