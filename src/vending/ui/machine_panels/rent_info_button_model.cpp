/*
 * Fills one offer button with its term and price, and reports clicks together with the offer.
 * Setup may run again on the same button: it replaces the click handler and keeps a pulse that is
 * already running.
 */
#include "vending/ui/machine_panels/rent_info_button_model.h"

#include "common/frontend/localization/translate.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "vending/ui/money_color_indicator.h"

namespace game::vending {
namespace {

constexpr float PULSE_FROM = 0.95f;
constexpr float PULSE_TO = 1.1f;
constexpr float PULSE_DURATION = 0.6f;

}  // namespace

void RentInfoButtonModel::Setup(const MachineRentData& data, Callback onClick) {
    rentData = data;
    // A purchase is never shown as discounted, even if hasDiscount is set.
    const bool isDiscounted = data.hasDiscount && !data.IsPurchase();
    dayText->SetText(data.IsPurchase() ? T("Buy forever")
                                       : Format(T("Rent - {0} day{1}"), data.dayCount, data.dayCount >= 2 ? "s" : ""));
    discountedPriceText->SetText(Format("${0}", data.Price()));
    moneyColorIndicator->SetRequiredAmount(static_cast<float>(data.Price()), isDiscounted);
    discountBadgePanel->SetActive(isDiscounted);
    if (isDiscounted) ShowDiscount();

    button->OnClick.Unsubscribe(this);
    // The handler passes the button's own copy, so the caller's list need not live on.
    button->OnClick.Subscribe(this, [this, onClick = std::move(onClick)] { onClick(rentData); });
}

void RentInfoButtonModel::SetInteractable(bool isInteractable) {
    button->SetInteractable(isInteractable);
}

void RentInfoButtonModel::ShowDiscount() {
    // A discountedAmount of 75 on a rentingCost of 100 gives 0.75 and thus -25%. The rentingCost
    // must not be 0 here.
    const float share = static_cast<float>(rentData.discountedAmount) / static_cast<float>(rentData.rentingCost);
    discountPercentageText->SetText(Format("-{0}%", RoundToInt((1 - share) * 100)));
    if (animation.IsActive()) return;
    discountBadgePanel->SetLocalScale(PULSE_FROM);
    animation = TweenScale(*discountBadgePanel, PULSE_TO, PULSE_DURATION)
                    .SetEase(Ease::InSine)
                    .SetLoops(LOOP_FOREVER, LoopType::Yoyo);
}

}  // namespace game::vending
