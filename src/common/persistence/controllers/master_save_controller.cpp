/*
 * Clears the player data in memory, then writes it at once instead of at the end of the frame.
 */
#include "common/persistence/controllers/master_save_controller.h"

#include "common/persistence/controllers/data_save.h"
#include "common/persistence/local_prefs/local_prefs.h"

namespace game {

void MasterSaveController::OnResetGameData() {
    LocalPrefs::Data().ClearAll();
    UserPrefs::Save();
}

}  // namespace game
