#pragma once

#include "common/core/prelude.h"

namespace game {

struct Stage;

/// The progression, the calendar with its four rules, the bill, the day's counters, and the day manager, which joins
/// the game manager on its object.
void BuildDayManagers(Stage& stage, GameObject& gameManager);

/// The status display, the summary, the announcements, and the map's bill and task list.
void BuildDayPanels(Stage& stage);

}  // namespace game
