#pragma once

#include "common/core/base/singletons.h"
#include "common/core/prelude.h"
#include "vending/minigames/money/money_type.h"

namespace game::vending {

/// How the passers-by tend to pay. The ratios and chances run from 0 to 1.
struct MoneySettingsSO {
    float coinPreferenceRatio = 0.5f;
    float preferSmallerCoinsRatio = 0.5f;
    float oneDollarAvoidChance = 0.75f;  ///< That a dollar comes as smaller coins.
    float fiftyCentAvoidChance = 0.75f;
    int minCount = 1;
    int maxCount = 50;  ///< A handful of small change may take the list past it.
    std::vector<MoneyType> allowedMoneyTypes;

    static MoneySettingsSO Load();
};

/// A chance mix of coins and bills, worth `dollars` unless `maxCount` or the allowed types leave it short.
std::vector<MoneyType> BreakIntoPieces(float dollars, const MoneySettingsSO& settings);

/// Decides what lies in a machine's money box.
class MoneyGeneratorController : public Singleton<MoneyGeneratorController> {
public:
    MoneySettingsSO moneySettings;

    std::vector<MoneyType> GenerateMoneyList(float targetAmount) const {
        return BreakIntoPieces(targetAmount, moneySettings);
    }
};

}  // namespace game::vending
