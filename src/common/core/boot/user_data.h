#pragma once

#include <string>

#include "engine/fwd.h"

namespace game {

/// One row of the leaderboard.
struct UserData {
    std::string userName;
    int rank = 0;
    int score = 0;
    engine::SpritePtr avatar;
};

}  // namespace game
