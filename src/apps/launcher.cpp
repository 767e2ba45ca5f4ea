/*
 * Builds the command line that a game's `main` extends, then runs the game from it. The
 * constructor ties the shared options to fields of `options`, so parsing in `Run` writes straight
 * into the struct that the engine is built from. A game adds its own flags and options before it
 * calls `Run`, because that is where parsing happens. The option builders and `ReportFailure` are
 * free functions and need no `Launcher`.
 */
#include "apps/launcher.h"

#include <charconv>
#include <ctime>
#include <iostream>
#include <limits>
#include <random>

#include <CLI/CLI.hpp>

#include "engine/application.h"
#include "engine/storage/files.h"

namespace game {

// CLI11 takes the description first and the name second, hence `title` before `programName`.
Launcher::Launcher(const std::string& programName, const std::string& title)
    : commandLine(std::make_unique<CLI::App>(title, programName)),
      options{.title = title,
              .dataFolder = engine::DefaultDataFolder(programName),
              .seed = std::random_device()(),
              .date = std::time(nullptr),
              .headless = false,
              .windowWidth = 1280,
              .windowHeight = 720} {
    // The default folder appears in the help text; the seed's default is drawn anew at each start
    // and is not shown there.
    AddDataFolderOption(*commandLine, options.dataFolder, "Where saves and preferences live").capture_default_str();
    AddSeedOption(*commandLine, options.seed, "Makes the game's random draws repeatable");
    commandLine->set_version_flag("--version", title + " " + std::string(engine::Application::Version()));
}

// Defined here because the header only forward-declares `CLI::App`, and `unique_ptr` needs the
// complete type to delete it.
Launcher::~Launcher() = default;

// `value` is written during parsing, so it must outlive the call to `Run`.
void Launcher::AddFlag(const std::string& name, bool& value, const std::string& help) {
    commandLine->add_flag(name, value, help);
}

void Launcher::AddOption(const std::string& name, std::string& value, const std::string& help,
                         const std::vector<std::string>& allowed) {
    CLI::Option* option = commandLine->add_option(name, value, help);
    if (!allowed.empty()) option->check(CLI::IsMember(allowed));
}

int Launcher::Run(int argc, char** argv, const std::function<void()>& start, const std::function<void()>& prepare) {
    // On a parse error, and also for `--help` and `--version`, this macro returns from `Run` with
    // CLI11's exit code, so nothing below is reached.
    CLI11_PARSE(*commandLine, argc, argv);
    return ReportFailure(commandLine->get_name(), [&] {
        if (prepare) prepare();
        // Local to the callback, so when `start` throws, the engine is destroyed before the
        // message is printed.
        engine::Engine engine(options);
        start();
        engine.Run();
    });
}

CLI::Option& AddDataFolderOption(CLI::App& commandLine, std::string& folder, const std::string& help) {
    // An empty name would fall back on the folder of whichever game the engine names first.
    const CLI::Validator namesAFolder(
        [](const std::string& name) { return name.empty() ? std::string("names no folder") : std::string(); }, "");
    return *commandLine.add_option("--data-dir", folder, help)->type_name("DIR")->check(namesAFolder);
}

CLI::Option& AddSeedOption(CLI::App& commandLine, std::uint64_t& seed, const std::string& help) {
    // Digits alone: the usual reading would take "-1" and a number too large for a seed as the largest seed, and ""
    // as 0. What passes is handed on as plain decimal, since the usual reading takes a leading 0 to begin an octal
    // number: "010" would be 8.
    const CLI::Validator isASeed(
        [](std::string& text) {
            std::uint64_t value = 0;
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
            // Each test catches something different: "12x" parses as 12 without an error, but
            // `end` stops at the "x"; 18446744073709551616 sets the range error.
            if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
                return "takes a whole number from 0 to " + std::to_string(std::numeric_limits<std::uint64_t>::max()) +
                       ", not \"" + text + '"';
            }
            text = std::to_string(value);
            return std::string();
        },
        "");
    // `transform` rather than `check`, since the validator rewrites the text: "010" reaches the
    // conversion as "10".
    return *commandLine.add_option("--seed", seed, help)->type_name("N")->transform(isASeed);
}

int ReportFailure(const std::string& programName, const std::function<void()>& work) {
    try {
        work();
        return 0;
    } catch (const std::runtime_error& error) {
        std::cerr << programName << ": " << error.what() << '\n';
        return 1;
    }
}

}  // namespace game
