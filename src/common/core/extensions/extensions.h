/*
 * Draws one of two integers and returns true for 0.
 */
#pragma once

#include "common/core/prelude.h"

namespace game {

inline bool GetRandomBool() {
    return Random::Range(0, 2) == 0;
}

}  // namespace game
