#pragma once

#include "restaurant/day/seasons/seasonal_mechanic.h"

namespace game {

/// "Chef's Choice": once a day, a customer accepts a delivery that has a small mistake in it.
class WinterMechanic : public ConsultedMechanic<WinterMechanic> {
public:
    int toleratedMistakes = 1;
    Event<> OnChoiceActivated;
    Event<> OnChoiceUsed;
    Event<> OnChoiceReset;

    Season TargetSeason() const override { return Season::Winter; }
    std::string MechanicName() const override { return "Chef's Choice"; }
    std::string MechanicDescription() const override;

    bool CanAutoCorrectMistakes(int mistakeCount) const;
    /// Spends today's charge, if it covers this many mistakes.
    bool TryUseForMistakes(int mistakeCount);

    bool IsChoiceAvailable() const { return charge == Charge::Ready; }
    bool IsChoiceActivated() const { return charge == Charge::Spending; }
    bool IsChoiceUsedToday() const { return charge == Charge::Used; }
    int GetToleratedMistakes() const { return IsActive() ? toleratedMistakes : 0; }
    std::string GetStatusString() const;

    /// Developer commands.
    void DebugActivateChoice();
    void DebugResetDaily() { ResetDailyChoice(); }
    void DebugLogStatus() const;

private:
    enum class Charge { OutOfSeason, Ready, Spending, Used };

    void OnActivated() override;
    void OnDeactivated() override;
    void ResetDailyChoice();
    void UseChoice();

    Charge charge = Charge::OutOfSeason;
};

}  // namespace game
