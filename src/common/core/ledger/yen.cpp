/*
 * Writes the sign, then ¥, then the ungrouped digits.
 */
#include "common/core/ledger/yen.h"

#include <cstdlib>

namespace game {

std::string FormatYen(int amount) {
    // Widened first, because the lowest int has no positive counterpart in int.
    return (amount < 0 ? "-¥" : "¥") + std::to_string(std::abs(static_cast<long long>(amount)));
}

}  // namespace game
