#pragma once

#include "common/core/base/singletons.h"

namespace game {

/// The target of a "reset game data" button.
class MasterSaveController : public Singleton<MasterSaveController> {
public:
    /// Empties the player data on disk. Live controllers keep their models and write them back on their next save.
    void OnResetGameData();
};

}  // namespace game
