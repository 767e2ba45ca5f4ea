#pragma once

#include "restaurant/day/seasons/seasonal_mechanic.h"

namespace game {

class Customer;

/// "Rush Hour": some customers are in a hurry, and pay a bonus when they are served early.
class SummerMechanic : public ConsultedMechanic<SummerMechanic> {
public:
    float rushOrderChance = 0.5f;
    float rushZonePercent = 0.4f;  ///< The share of the wait, from its start, that earns the bonus.
    int rushBonusAmount = 15;      ///< Yen.
    Event<Customer*> OnRushOrderAssigned;
    Event<Customer*> OnRushBonusEarned;
    Event<Customer*> OnRushBonusMissed;

    Season TargetSeason() const override { return Season::Summer; }
    std::string MechanicName() const override { return "Rush Hour"; }
    std::string MechanicDescription() const override;

    void ReportRushBonusEarned(Customer* customer);
    void ReportRushBonusMissed(Customer* customer);

    float GetRushZonePercent() const { return IsActive() ? rushZonePercent : 0; }
    int GetRushBonusAmount() const { return IsActive() ? rushBonusAmount : 0; }
    float GetRushOrderChance() const { return IsActive() ? rushOrderChance : 0; }

    /// Developer command.
    void LogStatistics() const;

private:
    void OnActivated() override;
    void OnDeactivated() override;
    void OnRegistryMissing() const override;
    void OnCustomerArrived(Customer* customer);

    int totalRushOrders = 0;
    int rushBonusesEarned = 0;
    int rushBonusesMissed = 0;
};

}  // namespace game
