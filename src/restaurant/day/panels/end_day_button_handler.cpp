/*
 * Wires a button, its own or an assigned one, to OnEndDayClicked, which swaps the canvas for the
 * map; a missing button is tolerated.
 */
#include "restaurant/day/panels/end_day_button_handler.h"

#include "engine/ui/button.h"
#include "restaurant/areas/map/sushi_bar_map_panel.h"

namespace game {

void EndDayButtonHandler::OnEndDayClicked() {
    SetActive(endDayCanvas, false);
    SushiBarMapPanel::Open();
}

void EndDayButtonHandler::OnCreate() {
    if (!endDayButton) endDayButton = GetComponent<Button>();
    if (endDayButton) endDayButton->OnClick.Subscribe(this, &EndDayButtonHandler::OnEndDayClicked);
}

}  // namespace game
