/*
 * Shows the day's remaining time as a clock, with a tooltip that spells it out under the pointer.
 * OnUpdate rewrites the clock each frame and the tooltip's text only while hovered; once the time
 * has run out, it shows a fixed word and closes the tooltip.
 */
#include "restaurant/day/status/timer_display.h"

#include "common/frontend/localization/translate.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "restaurant/day/day_manager.h"
#include "restaurant/day/status/hover_popup.h"

namespace game {

bool TimerDisplay::IsDayTimerEnded() {
    const auto* day = DayManager::Instance();
    // Without a day manager the day does not count as ended.
    return day && day->GetDayTimer() <= 0;
}

void TimerDisplay::OnStart() {
    // A panel that is already assigned is kept; only a missing one is built.
    if (!timerTooltipPanel) BuildTooltip();
}

void TimerDisplay::OnUpdate() {
    const auto* day = DayManager::Instance();
    if (!day) return;
    if (IsDayTimerEnded()) {
        SetDynamicText(dayTimerTextMesh, T("Ended"));
        CloseTooltip();
        return;
    }
    // Rounded down to whole seconds: 125.9 becomes 125 and shows as 02:05. The last fraction of a
    // second shows 00:00 before the word for the end appears.
    const auto [minutes, seconds] = std::div(FloorToInt(day->GetDayTimer()), 60);
    SetDynamicText(dayTimerTextMesh, Format("{0:D2}:{1:D2}", minutes, seconds));
    if (!isTimerHovered) return;
    SetDynamicText(timerTooltipText,
                   Format("{0} {1} {2} {3} {4}", minutes, T("minutes"), seconds, T("seconds"), T("remaining")));
}

void TimerDisplay::OnUiPointerEnter(const PointerEvent& /*event*/) {
    if (IsDayTimerEnded() || !timerTooltipPanel) return;
    isTimerHovered = true;
    timerTooltipPanel->AnimatePopupOpen();
}

void TimerDisplay::BuildTooltip() {
    // Created inactive, as HoverPopup expects, and hung from the clock's text, which must be set
    // by then.
    GameObject& panel = GameObject::CreateInactive("TimerTooltipPanel", &dayTimerTextMesh->Object());
    RectTransform& rect = RectTransform::Of(panel);
    rect.SetAnchor(anchor::BOTTOM);
    rect.SetPivot(anchor::TOP);
    // With its top edge pinned to the bottom of the clock, the panel hangs 5 units below it.
    rect.SetAnchoredPosition({0, -5});
    rect.SetSize({350, 55});
    panel.AddComponent<Image>().SetColor({0.12f, 0.12f, 0.12f, 0.92f});
    timerTooltipPanel = panel.AddComponent<HoverPopup>();

    GameObject& text = panel.AddChild("Text");
    RectTransform::Of(text).Stretch();
    RectTransform::Of(text).SetOffsets({8, 4}, {-8, -4});
    timerTooltipText = text.AddComponent<Label>();
    timerTooltipText->SetFontSize(22);
}

void TimerDisplay::CloseTooltip() {
    // OnUpdate calls this every frame after the day has ended. Clearing the flag in the same step
    // lets the closing animation start once instead of restarting each frame.
    if (std::exchange(isTimerHovered, false) && timerTooltipPanel) timerTooltipPanel->AnimatePopupClose();
}

}  // namespace game
