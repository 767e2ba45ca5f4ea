/*
 * Polls the day's state and slides a notice in or out to match the work still open. OnUpdate
 * detects the work, compares it with the player's area, and stores it in currentCleanupType, which
 * the click and area handlers read later. A click slides the notice away first and changes the
 * area when that slide completes. In between, pendingNavigation holds OnUpdate back, until
 * OnAreaChanged clears it.
 */
#include "restaurant/day/summary/closing_notice.h"

#include "common/frontend/localization/translate.h"
#include "engine/ui/button.h"
#include "restaurant/areas/sushi_area_controller.h"
#include "restaurant/day/day_manager.h"
#include "restaurant/day/panels/sliding_notice.h"
#include "restaurant/tutorial/tutorial_manager.h"

namespace game {
namespace {

// Any type other than Dishes falls through to Order, None included, so callers rule out None
// first.
SushiAreaType AreaOf(CleanupType work) {
    return work == CleanupType::Dishes ? SushiAreaType::Dish : SushiAreaType::Order;
}

bool IsInCorrectArea(CleanupType work) {
    return work != CleanupType::None && CurrentSushiArea() == AreaOf(work);
}

// With Dishes open, this is true in the Order area but false in the Dish area and in the kitchen.
bool NeedsDirections(CleanupType work) {
    return work != CleanupType::None && !IsInCorrectArea(work) && CurrentSushiArea() != SushiAreaType::Kitchen;
}

}  // namespace

bool ClosingNotice::IsShowing() const {
    return notificationPanel->IsShowing();
}

// The flag goes up before the slide starts, otherwise OnUpdate could bring the notice back between
// the end of the slide and the area change. A hidden notice leaves the flag alone, but the
// callback is still passed on.
void ClosingNotice::Dismiss(Action onComplete) {
    if (IsShowing()) pendingNavigation = true;
    notificationPanel->SlideOut(std::move(onComplete));
}

void ClosingNotice::HideImmediate() {
    pendingNavigation = false;
    currentCleanupType = CleanupType::None;
    notificationPanel->HideImmediate();
}

void ClosingNotice::OnCreate() {
    if (notificationButton) notificationButton->OnClick.Subscribe(this, &ClosingNotice::OnNotificationClicked);
    HideImmediate();
}

void ClosingNotice::OnStart() {
    if (auto* areas = SushiAreaController::Instance())
        areas->OnAreaChanged.Subscribe(this, &ClosingNotice::OnAreaChanged);
}

void ClosingNotice::OnUpdate() {
    const auto* day = DayManager::Instance();
    // A running slide is left to finish before the state is judged again.
    if (!day || notificationPanel->IsSliding() || pendingNavigation) return;
    if (!day->IsWaitingForCustomers() && !day->IsWaitingForCleanup()) {
        notificationPanel->SlideOut();
        return;
    }

    const CleanupType work = DetectCleanupType(day->IsWaitingForCustomers());
    Log::Info("[DaySummary] Cleanup needed: {0} | IsInCorrectArea={1}", work, IsInCorrectArea(work));
    if (!NeedsDirections(work)) {
        notificationPanel->SlideOut();
    } else if (work != currentCleanupType || !IsShowing()) {
        ShowNotification(work);
    }
    // Stored even when no notice is needed, so that the next frame can tell a change of work from
    // a repeat and need not write the text again.
    currentCleanupType = work;
}

void ClosingNotice::ShowNotification(CleanupType type) {
    Log::Info("[DaySummary] ShowNotification: type={0} | notifPanel={1} | notifText={2} | notifButton={3}", type,
              notificationPanel != nullptr, notificationText != nullptr, notificationButton != nullptr);
    const std::string& message = type == CleanupType::Customers ? customersMessage
                                 : type == CleanupType::Dishes  ? dishMessage
                                                                : dirtMessage;
    SetDynamicText(notificationText, T(message));
    notificationPanel->SlideIn();
}

void ClosingNotice::OnNotificationClicked() {
    const auto* tutorial = TutorialManager::Instance();
    if (!SushiAreaController::Instance() || (tutorial && tutorial->ShouldBlockAreaNavigation())) return;
    if (currentCleanupType == CleanupType::None || IsInCorrectArea(currentCleanupType)) {
        notificationPanel->SlideOut();
        return;
    }
    // The destination is copied at the click, because currentCleanupType may have changed by the
    // time the slide completes.
    Dismiss([destination = AreaOf(currentCleanupType)] {
        if (auto* areas = SushiAreaController::Instance()) areas->ChangeArea(destination);
    });
}

void ClosingNotice::OnAreaChanged() {
    // The change that Dismiss was waiting for just lowers the flag, and OnUpdate takes over again.
    if (std::exchange(pendingNavigation, false)) return;
    if (!NeedsDirections(currentCleanupType)) notificationPanel->SlideOut();
}

}  // namespace game
