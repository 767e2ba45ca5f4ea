#pragma once

#include "common/core/base/singletons.h"

namespace game {

/// The player's experience, kept in the preferences, and the level it amounts to.
class LevelManager : public Component, public StaticInstance<LevelManager> {
public:
    int playerExp = 0;

    /// The experience at which a level begins.
    static int CalculateExp(int level);
    static int CalculateLevel(int exp);

    int GetExp() const { return playerExp; }
    int GetLevel() const { return CalculateLevel(playerExp); }
    void SetExp(int exp);
    void AddExp(int exp) { SetExp(playerExp + exp); }

private:
    void OnCreate() override;
};

}  // namespace game
