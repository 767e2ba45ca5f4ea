/*
 * On a reset, clears all the local preferences and then saves the user preferences.
 */
#include "persistence/controllers/master_save_controller.h"

#include "persistence/controllers/data_save.h"
#include "persistence/local_prefs/local_prefs.h"

namespace game {

void MasterSaveController::OnResetGameData() {
    LocalPrefs::Data().ClearAll();
    UserPrefs::Save();
}

}  // namespace game
