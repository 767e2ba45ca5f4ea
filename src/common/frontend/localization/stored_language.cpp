/*
 * Keeps the chosen language as an index in the preferences file, which is opened anew for each
 * call. When the write fails, the index stays in a per-run variable instead, and
 * `UnstoredLanguage` hands it out. A later store that succeeds leaves that variable empty.
 */
#include "common/frontend/localization/stored_language.h"

#include "common/frontend/localization/language.h"
#include "common/persistence/preferences/json_player_prefs.h"
#include "common/persistence/preferences/pref_keys.h"
#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/base/startup_error.h"
#include "engine/storage/files.h"

namespace game {
namespace {

engine::PerRun<std::optional<int>> unstoredLanguage;

JsonPlayerPrefs OpenPreferences() {
    return JsonPlayerPrefs(engine::DataPath("Preferences.json"));
}

}  // namespace

bool HasStoredLanguage() {
    return OpenPreferences().HasKey(pref_keys::LANGUAGE);
}

void StoreLanguage(std::string_view code) {
    const auto& codes = language::LangIntToCode;
    // For a code that is not in the list, `find` gives the end, so the index equals the list's
    // size. The `IsKnown` check therefore has to come before the write.
    const auto index = static_cast<int>(std::ranges::find(codes, code) - codes.begin());
    if (!language::IsKnown(index)) throw engine::StartupError("There is no language " + std::string(code));
    *unstoredLanguage = std::nullopt;
    if (const engine::Status stored = OpenPreferences().SetInt(pref_keys::LANGUAGE, index); !stored) {
        // The game still starts, and says that it cannot save.
        engine::Log::Warning("[Preferences] The language {0} holds for this run only: {1}", code, stored.Error());
        *unstoredLanguage = index;
    }
}

std::optional<int> UnstoredLanguage() {
    return *unstoredLanguage;
}

}  // namespace game
