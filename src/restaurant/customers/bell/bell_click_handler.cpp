/*
 * Runs the service bell: a press calls the next customer or, at closing time, shows a notice
 * instead. Meanwhile a routine pulses the bell while nobody is at the counter, and isPulsing keeps
 * hovering from disturbing its scale.
 */
#include "restaurant/customers/bell/bell_click_handler.h"

#include "common/frontend/audio/sfx_helper.h"
#include "restaurant/customers/bell/seat_notification.h"
#include "restaurant/customers/customer_manager.h"
#include "restaurant/day/day_manager.h"
#include "restaurant/tutorial/tutorial_manager.h"

namespace game {

bool BellClickHandler::HasNoCustomers() {
    const auto* counter = CustomerManager::Instance();
    return !counter || counter->ActiveCustomerCount() == 0;
}

bool BellClickHandler::IsDayOver() {
    const auto* day = DayManager::Instance();
    return day && day->IsClosingTime();
}

void BellClickHandler::OnPointerEnter() {
    if (!isPulsing) ScaleBy(hoverScale);
}

void BellClickHandler::OnPointerExit() {
    if (!isPulsing) ScaleBy(1);
}

void BellClickHandler::OnPointerDown() {
    ScaleBy(clickScale);
    PlaySfx(sfxHelper, bellSound);
    if (IsDayOver()) return SeatNotification::ShowDayOver();
    ReportToTutorial(TutorialCompletion::RingBell);
    if (auto* counter = CustomerManager::Instance()) counter->RingBell();
}

Routine BellClickHandler::IdlePulse() {
    co_await Wait(idlePulseDelay);
    while (true) {
        co_await WaitUntil([] { return WantsAttention(); });
        isPulsing = true;
        // The need is checked again before each pulse, so a round ends early once a customer
        // comes.
        for (int pulse = 1; pulse <= idlePulseCount && WantsAttention(); ++pulse) {
            co_await Animate(idlePulseDuration, Ease::Linear,
                             [this](float t) { ScaleBy(Lerp(1, idlePulseScale, SmoothStep(PingPong(2 * t, 1)))); });
            if (pulse < idlePulseCount) co_await Wait(idlePulseInterval);
        }
        isPulsing = false;
        co_await Wait(idlePulseRepeat);
    }
}

}  // namespace game
