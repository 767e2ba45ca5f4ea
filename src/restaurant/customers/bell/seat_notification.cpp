/*
 * Words the refusals of the bell and the seats and hands them to the in-game display, in amber,
 * red or, for the day's end, white.
 */
#include "restaurant/customers/bell/seat_notification.h"

#include "restaurant/day/status/in_game_stats_ui.h"

namespace game::SeatNotification {
namespace {

constexpr Color FALLBACK_DIRTY{1, 0.72f, 0.15f, 1};
constexpr Color FALLBACK_OCCUPIED{1, 0.4f, 0.4f, 1};

/// The display translates the message.
void Spawn(const std::string& message, Color color) {
    // Without a display the notice is dropped, not kept for later, so callers need not check for
    // one.
    if (auto* display = InGameStatsUI::Instance()) display->SpawnDishNotification(message, color);
}

}  // namespace

void ShowDirtySeat() {
    Spawn("Clean the seat first!", FALLBACK_DIRTY);
}

void ShowAllSeatsOccupied() {
    Spawn("All seats are occupied", FALLBACK_OCCUPIED);
}

void ShowBusy() {
    Spawn("You can't do this right now", FALLBACK_DIRTY);
}

void ShowTutorialSingleCustomer() {
    Spawn("Can't call more than 1 customer during tutorial.", FALLBACK_DIRTY);
}

void ShowDayOver() {
    Spawn("Today's shift is over, go home and rest.", colors::WHITE);
}

}  // namespace game::SeatNotification
