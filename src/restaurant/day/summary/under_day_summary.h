#pragma once

#include "common/core/prelude.h"

namespace game {

/// Puts a canvas that is drawn over the day summary, such as that of the pause button, under the summary's backdrop
/// while the summary is up, where it is dimmed and out of reach like the rest of the screen. Over the pause menu it
/// keeps its own place.
class UnderDaySummary : public Component {
public:
    int sortingOrderUnderSummary = 0;

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    Ref<Canvas> canvas;
    int ownSortingOrder = 0;
};

}  // namespace game
