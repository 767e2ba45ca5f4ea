/*
 * Converts between experience and level with a pair of inverse power curves, and writes each
 * change of experience straight to the preferences.
 */
#include "common/core/boot/level_manager.h"

#include "common/persistence/preferences/save.h"

namespace game {
namespace {

constexpr float EXP_UNIT = 70;
constexpr float EXP_FACTOR = 0.8f;
constexpr float LEVEL_TO_EXP_POWER = 1.5151515f;
constexpr float EXP_TO_LEVEL_POWER = 0.66f;

}  // namespace

int LevelManager::CalculateExp(int level) {
    // Level 1 begins at 0, level 2 at 56 and level 3 at 161. Rounding up here matches the rounding
    // down in `CalculateLevel`: 161 gives level 3, 160 still level 2.
    return CeilToInt(std::pow(static_cast<float>(level - 1), LEVEL_TO_EXP_POWER) * EXP_FACTOR * EXP_UNIT);
}

int LevelManager::CalculateLevel(int exp) {
    return FloorToInt(std::pow(static_cast<float>(std::max(exp, 0)) / EXP_UNIT / EXP_FACTOR, EXP_TO_LEVEL_POWER) + 1);
}

void LevelManager::OnCreate() {
    ReplaceInstance();
    playerExp = Save::ReadInt(pref_keys::EXPERIENCE, playerExp);
}

void LevelManager::SetExp(int exp) {
    playerExp = exp;
    Save::WriteInt(pref_keys::EXPERIENCE, exp);
}

}  // namespace game
