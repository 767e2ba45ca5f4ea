/*
 * Reads the options, starts the engine and one of the two games, and feeds standard input to a
 * Script. The options fill one Settings, which Play takes by value and completes. Play then builds
 * things in a fixed order: data folder, engine, sound log, language, driver, script, game. The
 * commands common to both games come from Script itself, and Play adds those that need the chosen
 * game's player.
 */
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

#include "apps/launcher.h"
#include "common/frontend/localization/language.h"
#include "common/frontend/localization/stored_language.h"
#include "driver/script.h"
#include "driver/sound_log.h"
#include "engine/audio/audio.h"
#include "engine/base/format.h"
#include "engine/base/temporary_folder.h"
#include "players/restaurant/auto_player.h"
#include "players/restaurant/tutorial_pupil.h"
#include "players/vending/vendor.h"
#include "restaurant/platform/host/desktop_host.h"
#include "scenes/restaurant/restaurant.h"
#include "scenes/vending/vending.h"

namespace {

using namespace playtest;

// The values here hold for options that are not given. The parser writes straight into the fields,
// so the struct must live until parsing is done.
struct Settings {
    std::string game;
    engine::EngineOptions engine{.seed = 1};
    std::pair<int, int> size{1920, 1080};
    PointerDevice device = PointerDevice::Mouse;
    std::string language;
    std::string hostCommandFile;
    std::string soundLogFile;
    std::string soundMixFile;
    game::RestaurantOptions restaurant;
    game::vending::VendingOptions vending;
};

void DescribeOptions(CLI::App& app, Settings& settings) {
    const std::map<std::string, PointerDevice> devices{
        {"mouse", PointerDevice::Mouse}, {"touch", PointerDevice::Touch}, {"gamepad", PointerDevice::Gamepad}};
    const auto& codes = game::language::LangIntToCode;

    app.add_option("game", settings.game, "What to play")->required()->check(CLI::IsMember({"restaurant", "vending"}));
    game::AddDataFolderOption(app, settings.engine.dataFolder, "Where saves live; a fresh temporary folder without it");
    game::AddSeedOption(app, settings.engine.seed, "Of the game's random draws and the monkey's");
    // Both halves are checked against the range, so 1280x720 passes and 1280x8 is refused.
    app.add_option("--size", settings.size, "Of screenshots, as WxH")->delimiter('x')->check(CLI::Range(16, 8192));
    app.add_option("--device", settings.device, "mouse, touch or gamepad")
        ->transform(CLI::CheckedTransformer(devices).description(""));
    app.add_option("--language", settings.language, "Stored in the preferences before the start")
        ->check(CLI::IsMember(std::vector<std::string>(codes.begin(), codes.end())));
    app.add_option("--scene", settings.restaurant.firstScene, "The restaurant's first scene, such as Game");
    // The exclamation mark makes this a negative flag: giving it sets tutorialEnabled to false.
    app.add_flag("!--no-tutorial", settings.restaurant.tutorialEnabled, "Play the restaurant without the tutorial");
    app.add_flag("--host", settings.restaurant.withHost, "Run the restaurant inside the stand-in host");
    app.add_option("--host-commands", settings.hostCommandFile, "A file of command lines for the stand-in to send");
    // Kept for the next option: the mix is made by the sound log, so asking for it alone is an
    // error.
    auto* soundLog = app.add_option("--sound-log", settings.soundLogFile,
                                    "Write down every sound the game starts, changes and stops");
    app.add_option("--sound-mix", settings.soundMixFile, "Mix those sounds as a sound card would, into a WAV file")
        ->needs(soundLog);
    app.add_flag("--developer", settings.vending.developer, "Add the vending game's developer tools");
}

// One player goes through all the days. Each line is flushed as its day ends, so the finished days
// are on the output even if a later one throws.
void AutoplayRestaurant(Driver& driver, int days) {
    AutoPlayer player(driver);
    for (int played = 0; played < days; ++played) {
        const DayReport day = player.PlayDay();
        std::cout << engine::Format("day {0} served {1} lost {2} money {3}", day.day, day.served, day.lost, day.money)
                  << std::endl;
    }
}

void Play(Settings settings) {
    // Before the data folder is touched, as the game does.
    if (settings.game == "restaurant") game::ReadHostCommands(settings.hostCommandFile, settings.restaurant);
    // Declared before the engine, so it is destroyed after it and the folder is there as long as
    // the engine runs.
    const engine::TemporaryFolder scratch;
    if (settings.engine.dataFolder.empty()) settings.engine.dataFolder = scratch.Path();
    std::ofstream soundLog;  // Outlives the engine, whose audio writes to it to the end.
    engine::Engine engine(settings.engine);
    // The log takes the place of the audio device before a game starts, so that the first sounds
    // are written down too.
    if (!settings.soundLogFile.empty()) {
        soundLog.open(settings.soundLogFile);
        auto log = std::make_unique<SoundLog>(soundLog);
        if (!settings.soundMixFile.empty()) {
            auto ear = engine::OpenLoopback();
            // Asking for a mix that cannot be made ends the run here rather than going on without
            // one.
            if (!ear) throw PlayError("the sound library cannot mix into a buffer");
            log->RecordMix(std::move(ear), settings.soundMixFile);
        }
        engine::Audio::UseDevice(std::move(log));
    }
    // Has to come before either game is started, as the option promises.
    if (!settings.language.empty()) game::StoreLanguage(settings.language);

    Driver driver(engine, settings.device);
    driver.SetScreenshotSize(settings.size.first, settings.size.second);
    // The commands hold references to the driver, so the script is declared after it and goes
    // first.
    Script script(driver, std::cout, settings.engine.seed);
    if (settings.game == "restaurant") {
        game::StartRestaurant(settings.restaurant);
        // Both games have an autoplay, each with its own player; only the chosen game's is
        // defined. The count is read as a number and rounded.
        script.Define("autoplay",
                      [&](Arguments& line) { AutoplayRestaurant(driver, engine::RoundToInt(line.Number())); });
        // A new player for each command. It looks at the clock between moves only, so the last
        // move may run past the given seconds.
        script.Define("playfor", [&](Arguments& line) { AutoPlayer(driver).PlayFor(line.Number()); });
        script.Define("lesson", [&](Arguments& line) { FollowTutorialTo(driver, engine::RoundToInt(line.Number())); });
        // Without --host the command does not exist, and a script that uses it fails at that line.
        if (settings.restaurant.withHost)
            script.Define("host", [](Arguments& line) { game::DesktopHost::SendCommands(line.Rest()); });
    } else {
        game::vending::StartVending(settings.vending);
        script.Define("autoplay", [&](Arguments& line) {
            vending::Autoplay(driver, engine::RoundToInt(line.Number()), std::cout);
        });
    }
    // Gives the game time to come up before the first command looks for anything.
    driver.Wait(Driver::REACH_TIME);
    script.Run(std::cin);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Plays a script from standard input on the real scenes, with no display.", "playtest");
    Settings settings;
    DescribeOptions(app, settings);
    // Returns from main at once on a bad option or a call for help, before any engine exists.
    CLI11_PARSE(app, argc, argv);
    return game::ReportFailure(app.get_name(), [&settings] { Play(settings); });
}
