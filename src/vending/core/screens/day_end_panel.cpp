#include "vending/core/screens/day_end_panel.h"

#include "common/frontend/localization/translate.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "vending/core/actions.h"
#include "vending/core/day_controller.h"
#include "vending/core/screens/map_controller.h"
#include "vending/trade/sales_tracker_controller.h"
#include "vending/trade/stat_panel.h"

namespace game::vending {
namespace {

/// The share of the screen's width that the night's sweep aims beyond it.
constexpr float SWEEP_OVERSHOOT = 0.06f;

}  // namespace

void DayEndPanel::ExpandToFullWidth() {
    if (isActive) return;
    isActive = true;
    Show({}, true);
    // The sweep eases out, and would end on a sliver of the street at either edge that closes only slowly: it aims a
    // little past the edges, which it so covers while it is still moving.
    const float width = parent->Width() * (1 + SWEEP_OVERSHOOT);
    TweenSize(*bg, {width, bg->Height()}, animationDuration).SetEase(Ease::OutCubic).OnComplete(this, [this] {
        ShowReport();
    });
}

void DayEndPanel::CollapseToZero() {
    if (!isActive) return;
    MapController::Instance()->OnShow();
    SetReportVisible(false);
    TweenSize(*bg, {0, parent->Height()}, animationDuration).OnComplete(this, [this] { StartNextDay(); });
}

void DayEndPanel::OnEnable() {
    DayActions::OnDayEnded.Subscribe(this, &DayEndPanel::ExpandToFullWidth);
}

void DayEndPanel::OnDisable() {
    DayActions::OnDayEnded.Unsubscribe(this);
}

void DayEndPanel::ShowReport() {
    SetReportVisible(true);
    statPanel->Populate(SalesTrackerController::Instance()->GetStatsForLastNDays(1));
    endOfDayText->SetText(Format(T("End of Day {0}"), DayController::Instance()->CurrentDay() - 1));
}

void DayEndPanel::SetReportVisible(bool visible) {
    SetActive(endOfDayText, visible);
    SetActive(nextDayButton, visible);
    SetActive(statPanel, visible);
}

void DayEndPanel::StartNextDay() {
    Hide();
    DayActions::Invoke_OnDayStarted();
    isActive = false;
}

}  // namespace game::vending
