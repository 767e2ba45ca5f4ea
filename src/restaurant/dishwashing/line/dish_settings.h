#pragma once

namespace game {

struct DishSettings {
    static constexpr float SoakDuration = 3;  ///< Seconds.
};

}  // namespace game
