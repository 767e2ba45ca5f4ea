#pragma once

#include "common/core/prelude.h"

namespace game {

/// Puts a canvas that is drawn over the day summary, such as that of the pause button, under the summary's backdrop
/// while the summary is up, where it is dimmed and out of reach like the rest of the screen. Over the pause menu it
/// keeps its own place, where it resumes the game, and is faded as much as the menu's backdrop dims what it covers.
class UnderDaySummary : public Component {
public:
    int sortingOrderUnderSummary = 0;
    float alphaWhilePaused = 1;

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    Ref<Canvas> canvas;
    Ref<CanvasGroup> group;
    int ownSortingOrder = 0;
};

}  // namespace game
