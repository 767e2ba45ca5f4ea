#pragma once

#include "restaurant/platform/rewards/ad_reward_on_click.h"

namespace game {

/// A reward that does one step of the washing-up at once. It shows from day 2 on, while there is such work; which
/// dishes it takes is decided when the advert is confirmed.
class RewardDishwashingShortcutBase : public AdRewardOnClick {
public:
    struct Outcome {
        bool succeeded;
        std::string detail;
    };

protected:
    using AdRewardOnClick::AdRewardOnClick;

private:
    bool ShouldShowButton() const final;
    void OnSuccess() final;

    virtual bool HasAvailableAction() const = 0;
    virtual Outcome TryExecuteAction() = 0;
};

/// Finishes the basin's batch, then soaks from the dirty stacks for as long as the rack has room.
class RewardSoakDishOrCup : public RewardDishwashingShortcutBase {
public:
    RewardSoakDishOrCup() : RewardDishwashingShortcutBase("RewardSoakDishOrCup") {}

private:
    bool HasAvailableAction() const override;
    Outcome TryExecuteAction() override;
};

/// The same for the rinse basin, which it feeds from the scrubbing rack.
class RewardRinseDishOrCup : public RewardDishwashingShortcutBase {
public:
    RewardRinseDishOrCup() : RewardDishwashingShortcutBase("RewardRinseDishOrCup") {}

private:
    bool HasAvailableAction() const override;
    Outcome TryExecuteAction() override;
};

/// Dries the dish in the drying view or, with none there, all that are wet.
class RewardDryDishOrCup : public RewardDishwashingShortcutBase {
public:
    RewardDryDishOrCup() : RewardDishwashingShortcutBase("RewardDryDishOrCup") {}

private:
    bool HasAvailableAction() const override;
    Outcome TryExecuteAction() override;
};

}  // namespace game
