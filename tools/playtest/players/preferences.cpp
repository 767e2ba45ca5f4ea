/*
 * Stores a language as its position in the game's list of codes, and throws if the code is unknown
 * or the write fails.
 */
#include "players/preferences.h"

#include "driver/play_error.h"
#include "engine/storage/files.h"
#include "frontend/localization/language.h"
#include "persistence/preferences/json_player_prefs.h"
#include "persistence/preferences/pref_keys.h"

namespace playtest {

void StoreLanguage(std::string_view code) {
    const auto& codes = game::language::LangIntToCode;
    // An unlisted code gives the list's length, so IsKnown is asked before anything is set.
    const auto index = static_cast<int>(std::ranges::find(codes, code) - codes.begin());
    game::JsonPlayerPrefs preferences(engine::DataPath("Preferences.json"));
    if (!game::language::IsKnown(index) || !preferences.SetInt(game::pref_keys::LANGUAGE, index)) {
        throw PlayError("cannot store the language " + std::string(code));
    }
}

}  // namespace playtest
