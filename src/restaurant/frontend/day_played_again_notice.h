#pragma once

#include "common/core/widgets/player_notice.h"

namespace game {

/// Tells the player, when the game continues from what a quit saved in the middle of a day, that the day is played
/// again from its start, with the money of that moment. Game time stands still while it is shown. The notes about
/// damaged files wait for the main menu, as ever.
class DayPlayedAgainNotice : public PlayerNotice {
private:
    void OnUpdate() override;
    void OnDismissed() override;

    bool holdsTheGame = false;
};

}  // namespace game
