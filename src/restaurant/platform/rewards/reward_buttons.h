#pragma once

#include "restaurant/platform/rewards/ad_reward_on_click.h"

namespace game {

class Customer;

class RewardAddMoney : public AdRewardOnClick {
public:
    int moneyAmount = 1000;
    bool saveAfterReward = true;

    RewardAddMoney() : AdRewardOnClick("RewardAddMoney") {}

private:
    void OnSuccess() override;
};

/// Keeps the bar open for longer. It shows until the clock has run out.
class RewardAddTime : public AdRewardOnClick {
public:
    float seconds = 120;
    bool resumeExpiredTimer = true;

    RewardAddTime() : AdRewardOnClick("RewardAddTime") {}

private:
    bool ShouldShowButton() const override;
    void OnSuccess() override;
};

/// Sends a waiting customer home happy, having paid.
class RewardCustomerSatisfaction : public AdRewardOnClick {
public:
    Ref<Customer> targetCustomer;  ///< The first who can be satisfied, unless set.
    bool satisfyAllActiveCustomers = false;

    RewardCustomerSatisfaction() : AdRewardOnClick("RewardCustomerSatisfaction") {}

private:
    bool ShouldShowButton() const override { return !ShouldBlockForTutorial(); }
    void OnSuccess() override;

    std::vector<Ref<Customer>> Candidates() const;
};

/// Closes the bar early. An ordinary button, with no advert; it shows only while that would do no harm.
class OverBusiness : public Component {
public:
    Ref<Button> btn;  ///< The first on its object or below it, unless set.

private:
    void OnCreate() override;
    void OnUpdate() override;

    Ref<CanvasGroup> visibilityGroup;
};

}  // namespace game
