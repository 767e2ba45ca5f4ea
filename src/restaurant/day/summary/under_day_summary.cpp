/*
 * Switches a canvas between its own sorting order and a lower one, and sets its alpha, by polling
 * the summary and pause state late in the frame.
 */
#include "restaurant/day/summary/under_day_summary.h"

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "restaurant/core/pause_manager.h"
#include "restaurant/day/summary/day_summary_panel.h"

namespace game {

void UnderDaySummary::OnCreate() {
    canvas = GetComponent<Canvas>();
    // Noted before OnLateUpdate first overwrites it; later changes to the canvas's order are lost.
    ownSortingOrder = canvas->sortingOrder;
    group = GetComponent<CanvasGroup>();
    if (!group) group = Object().AddComponent<CanvasGroup>();
}

void UnderDaySummary::OnLateUpdate() {
    // Pausing wins: with both up, the canvas returns to its own order.
    const bool isUnder = DaySummaryPanel::IsBlockingInput() && !PauseManager::IsGamePaused();
    canvas->sortingOrder = isUnder ? sortingOrderUnderSummary : ownSortingOrder;
    group->SetAlpha(PauseManager::IsGamePaused() ? alphaWhilePaused : 1);
}

}  // namespace game
