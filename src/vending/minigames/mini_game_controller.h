#pragma once

#include "core/base/singleton.h"
#include "vending/minigames/mini_game_result.h"

namespace game::vending {

class MiniGameBase : public ObjectModel {};

/// Runs the hands-on tasks on a machine, one at a time.
class MiniGameController : public Singleton<MiniGameController> {
public:
    Event<> OnMiniGameStarted;
    Event<> OnMiniGameEnded;

    bool IsMiniGameActive() const;
    MiniGameBase* GetMiniGame(MiniGameType type) const;
    void StartMiniGame(MiniGameType type, std::optional<MiniGameResultContext> context = {});
};

}  // namespace game::vending
