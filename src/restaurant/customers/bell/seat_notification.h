#pragma once

/// The short notices with which the bell and the seats refuse.
namespace game::SeatNotification {

void ShowDirtySeat();
void ShowAllSeatsOccupied();
void ShowBusy();
void ShowTutorialSingleCustomer();
void ShowDayOver();

}  // namespace game::SeatNotification
