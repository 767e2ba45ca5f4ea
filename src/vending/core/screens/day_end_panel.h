#pragma once

#include "common/core/prelude.h"
#include "common/core/widgets/screen_element.h"

namespace game::vending {

class StatPanel;

/// The night: it sweeps over the screen, reports the day's sales and waits for the next day to be started.
class DayEndPanel : public ScreenElement {
public:
    Ref<RectTransform> parent;
    Ref<RectTransform> bg;
    Ref<Label> endOfDayText;
    Ref<Button> nextDayButton;
    Ref<StatPanel> statPanel;
    float animationDuration = 0.5f;

    /// From the start of the opening to the end of the closing.
    bool IsActive() const { return isActive; }
    void ExpandToFullWidth();
    void CollapseToZero();

private:
    void OnEnable() override;
    void OnDisable() override;
    void ShowReport();
    void SetReportVisible(bool visible);
    void StartNextDay();

    bool isActive = false;
};

}  // namespace game::vending
