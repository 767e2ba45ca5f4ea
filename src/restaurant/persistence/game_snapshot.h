#pragma once

#include "restaurant/persistence/sushi_save_data.h"

namespace game {

/// How the live managers become a save record and the reverse. A manager that does not exist is skipped.

/// Fills in ledger, unlocks, stock and tutorial progress. Dishes that are away from their stacks count as clean stock,
/// since a loaded game begins with empty seats, belt and sink.
void CollectGameState(SushiSaveData& data);
/// Ledger, unlocks and stock. A stock table whose two lists do not pair up is left as it is.
void ApplyGameState(const SushiSaveData& data);
void ApplyToTutorialManager(const SushiSaveData& data);
void ResetGameState();

}  // namespace game
