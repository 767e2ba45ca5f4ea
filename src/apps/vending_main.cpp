/*
 * Starts the vending game with a developer flag and a language limited to the known codes. The
 * language is settled in the start callback, after parsing and before the scene starts.
 */
#include "apps/launcher.h"
#include "common/frontend/localization/language.h"
#include "common/frontend/localization/stored_language.h"
#include "scenes/vending/vending.h"

int main(int argc, char** argv) {
    game::Launcher launcher("vending", "Vending City");
    game::vending::VendingOptions options;
    launcher.AddFlag("--developer", options.developer, "Adds the developer keys and panels");
    std::string language;
    const auto& codes = game::language::LangIntToCode;
    launcher.AddOption("--language", language, "Such as en, de or zh_s; it is remembered",
                       std::vector<std::string>(codes.begin(), codes.end()));
    return launcher.Run(argc, argv, [&] {
        // This game has no settings screen, and many of its texts exist in English only.
        if (language.empty() && !game::HasStoredLanguage()) language = "en";
        if (!language.empty()) game::StoreLanguage(language);
        game::vending::StartVending(options);
    });
}
