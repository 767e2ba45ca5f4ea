/*
 * Connects the typed saves of `DataSave` to the player data, where each text lies under the name
 * of its key.
 */
#include "common/persistence/controllers/data_save.h"

#include "common/persistence/local_prefs/local_prefs.h"
#include "engine/base/enum.h"

namespace game {

void UserPrefs::Save() {
    // Writes during the call, unlike `SaveAtEndOfFrame`.
    LocalPrefs::Data().Save(LocalPrefs::defaultFileName, false);
}

void UserPrefs::SaveAtEndOfFrame() {
    LocalPrefs::SaveAtEndOfFrame(LocalPrefs::defaultFileName, false);
}

void DataSave::SaveText(PrefType key, std::string text) {
    // The text changes in memory first, so the write at the end of the frame carries the last text
    // set for the key.
    LocalPrefs::Data().SetString(EnumName(key), std::move(text));
    UserPrefs::SaveAtEndOfFrame();
}

std::string DataSave::GetText(PrefType key) {
    return LocalPrefs::Data().GetString(EnumName(key));
}

std::optional<std::string> DataSave::PreviousText(PrefType key) {
    return LocalPrefs::Data().PreviousEntry(EnumName(key));
}

void DataSave::ReportDamaged(PrefType key, const std::string& reason, bool restored) {
    LocalPrefs::Data().ReportDamagedEntry(EnumName(key), reason, restored);
}

}  // namespace game
