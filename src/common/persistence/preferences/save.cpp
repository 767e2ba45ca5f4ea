/*
 * Creates the two stores when the component starts, seeds the settings that a first run needs, and
 * gives the rest of the game static reads and writes. Those go through the claimed instance, so
 * the claim comes first and the stores are filled before seeding. Write failures end in the log
 * and do not reach the caller.
 */
#include "common/persistence/preferences/save.h"

#include "common/core/extensions/string_extensions.h"
#include "common/frontend/localization/language.h"
#include "common/frontend/localization/stored_language.h"
#include "engine/storage/files.h"

namespace game {
namespace {

constexpr std::string_view PREFERENCES_FILE = "Preferences.json";
constexpr std::string_view GAME_FILE = "Game.json";

}  // namespace

void Save::OnCreate() {
    if (!ClaimPersistentInstance()) return;
    Log::Info("没有Save，设为自己!");
    playerPrefs.emplace(DataPath(PREFERENCES_FILE));
    gameData.emplace(DataPath(GAME_FILE));

    // Another copy of the game owns the files, and seeds them itself.
    const bool filesAreOurs = !engine::IsDataFolderInUse();
    const std::optional<int> language = UnstoredLanguage();
    // A language that is still to be stored is left out of the seeding, since the write below sets
    // it.
    if (filesAreOurs) SeedMissing(!language);
    if (language) {
        // The value is set in memory even if the write fails, so a copy that does not own the
        // files still gets this language; its failure goes unlogged.
        const Status stored = playerPrefs->SetInt(pref_keys::LANGUAGE, *language);
        if (filesAreOurs) LogIfFailed(stored);
    }
}

void Save::SeedMissing(bool withLanguage) {
    // Once `firstTime` is stored, later starts leave the player's `TutorialToggle` alone.
    if (!playerPrefs->HasKey(pref_keys::FIRST_TIME)) {
        WriteInt(pref_keys::FIRST_TIME, 0);
        WriteInt(pref_keys::TUTORIAL_TOGGLE, 1);
    }
    if (withLanguage && !playerPrefs->HasKey(pref_keys::LANGUAGE)) WriteInt(pref_keys::LANGUAGE, language::DEFAULT);
}

void Save::ResetPreferences() {
    // Clearing comes first, because seeding fills only absent keys.
    LogIfFailed(playerPrefs->DeleteAll());
    SeedMissing(true);
}

int Save::ReadInt(std::string_view key, int defaultValue) {
    return instance ? instance->playerPrefs->GetInt(key, defaultValue) : defaultValue;
}

float Save::ReadFloat(std::string_view key, float defaultValue) {
    return instance ? instance->playerPrefs->GetFloat(key, defaultValue) : defaultValue;
}

void Save::WriteInt(std::string_view key, int value) {
    if (instance) LogIfFailed(instance->playerPrefs->SetInt(key, value));
}

void Save::WriteFloat(std::string_view key, float value) {
    if (instance) LogIfFailed(instance->playerPrefs->SetFloat(key, value));
}

void Save::LogIfFailed(const Status& write) {
    if (!write) Log::Error("[Save] Not written: {0}", write.Error());
}

void Save::SaveAll() {
    LogIfFailed(playerPrefs->Save());
    LogIfFailed(gameData->Save());
}

void Save::CurrentGameReset() {
    // `DeleteKey` changes memory only; the save below takes the key out of the file.
    playerPrefs->DeleteKey(pref_keys::LAST_PLANET_ID);
    LogIfFailed(playerPrefs->Save());
    // Building the store anew reads the file again and drops changes to the record that were not
    // saved.
    gameData.emplace(DataPath(GAME_FILE));
}

void Save::SetTestData(int currentDayIndex, float currentMoney, AreaType type) {
    gameData->SetTestData(currentDayIndex, currentMoney, type);
}

void Save::CheckData() const {
    if (const std::optional<TestData>& record = gameData->GetTestData()) {
        Log::Info("{0} - {1} - {2}", record->CurrentDayIndex, record->CurrentMoney, ToSpacedString(record->Type));
    }
}

}  // namespace game
