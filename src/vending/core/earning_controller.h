#pragma once

#include <cmath>

#include "common/core/base/singletons.h"
#include "common/core/prelude.h"
#include "common/persistence/controllers/base_save_controller.h"

namespace game::vending {

/// A trillion dollars: more than a million sales at the highest price that the numpad takes, and as much as the
/// balance's box shows whole, in every language. Earnings stop there.
inline constexpr float LARGEST_BALANCE = 1e12f;

struct EarningSaveDataModel {
    float currentMoney = 1000;

    /// No operation takes the balance below 0 or beyond `LARGEST_BALANCE`.
    std::optional<std::string> Flaw() const {
        if (std::isfinite(currentMoney) && currentMoney >= 0 && currentMoney <= LARGEST_BALANCE) return std::nullopt;
        return Format("its balance is {0}", currentMoney);
    }

    static void Describe(auto& self, auto member) { member("currentMoney", self.currentMoney); }
};

class EarningSaveController : public BaseSaveController<EarningSaveDataModel, EarningSaveController> {
public:
    PrefType GetPrefType() const override { return PrefType::EarningSaveData; }
    void SetEarningData(float money) { SetData({money}); }
};

/// The player's balance in dollars. Every change is saved at once.
class EarningController : public Singleton<EarningController> {
public:
    float startingMoney = 1000;
    bool hasMoneyKey = false;  ///< For developers: M adds a thousand dollars.

    float Money() const { return currentMoney; }
    /// Both ignore amounts of 0 or less. The balance grows up to `LARGEST_BALANCE`.
    void IncreaseMoney(float amount);
    /// False when nothing was taken.
    bool DecreaseMoney(float amount);
    void ResetMoney() { SetMoney(startingMoney); }

private:
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;
    void SetMoney(float money);

    float currentMoney = 0;
};

}  // namespace game::vending
