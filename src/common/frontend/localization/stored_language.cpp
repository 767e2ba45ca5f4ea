#include "common/frontend/localization/stored_language.h"

#include "common/frontend/localization/language.h"
#include "common/persistence/preferences/json_player_prefs.h"
#include "common/persistence/preferences/pref_keys.h"
#include "engine/base/startup_error.h"
#include "engine/storage/files.h"

namespace game {
namespace {

JsonPlayerPrefs OpenPreferences() {
    return JsonPlayerPrefs(engine::DataPath("Preferences.json"));
}

}  // namespace

bool HasStoredLanguage() {
    return OpenPreferences().HasKey(pref_keys::LANGUAGE);
}

void StoreLanguage(std::string_view code) {
    const auto& codes = language::LangIntToCode;
    const auto index = static_cast<int>(std::ranges::find(codes, code) - codes.begin());
    if (!language::IsKnown(index)) throw engine::StartupError("There is no language " + std::string(code));
    if (!OpenPreferences().SetInt(pref_keys::LANGUAGE, index))
        throw engine::StartupError("The language cannot be stored");
}

}  // namespace game
