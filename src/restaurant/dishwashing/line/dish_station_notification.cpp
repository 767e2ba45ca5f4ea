/*
 * Passes refusal messages to the in-game status display, which also supplies the colours of the
 * two fixed ones. The display is looked up on each call, and without one the message is dropped,
 * not kept for later.
 */
#include "restaurant/dishwashing/line/dish_station_notification.h"

#include "restaurant/day/status/in_game_stats_ui.h"

namespace game {

void DishStationNotification::ShowStationFull() {
    if (auto* display = InGameStatsUI::Instance()) Spawn("Station is full", display->dishNotifStationFullColor);
}

void DishStationNotification::ShowNoSpaceInRack() {
    if (auto* display = InGameStatsUI::Instance()) Spawn("No space in the rack", display->dishNotifNoSpaceColor);
}

void DishStationNotification::Spawn(const std::string& message, Color color) {
    if (auto* display = InGameStatsUI::Instance()) display->SpawnDishNotification(message, color);
}

}  // namespace game
