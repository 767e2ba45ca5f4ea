#pragma once

#include "common/core/prelude.h"

namespace game::vending {

/// A random identity in the usual 36 characters.
inline std::string NewGuid() {
    std::string guid = "xxxxxxxx-xxxx-4xxx-8xxx-xxxxxxxxxxxx";
    for (char& place : guid) {
        if (place == 'x') place = "0123456789abcdef"[Random::Range(0, 16)];
    }
    return guid;
}

}  // namespace game::vending
