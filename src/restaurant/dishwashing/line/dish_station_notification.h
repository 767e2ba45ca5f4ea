#pragma once

#include "common/core/prelude.h"

namespace game {

/// Tells the player why a station refused a dish. Without a status display nothing is shown.
class DishStationNotification {
public:
    DishStationNotification() = delete;

    static void ShowStationFull();
    static void ShowNoSpaceInRack();
    /// `message` is English.
    static void Spawn(const std::string& message, Color color);
};

}  // namespace game
