#pragma once

#include <cmath>

#include "common/core/base/singletons.h"
#include "common/core/prelude.h"
#include "common/persistence/controllers/base_save_controller.h"

namespace game::vending {

struct EarningSaveDataModel {
    float currentMoney = 1000;

    /// No operation takes the balance below 0.
    std::optional<std::string> Flaw() const {
        if (std::isfinite(currentMoney) && currentMoney >= 0) return std::nullopt;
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
    /// Both ignore amounts of 0 or less.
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
