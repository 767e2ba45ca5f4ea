#include "apps/launcher.h"

#include <ctime>
#include <iostream>
#include <random>

#include <CLI/CLI.hpp>

#include "engine/application.h"
#include "engine/storage/files.h"

namespace game {

Launcher::Launcher(const std::string& programName, const std::string& title)
    : commandLine(std::make_unique<CLI::App>(title, programName)),
      options{.title = title,
              .dataFolder = engine::DefaultDataFolder(programName),
              .seed = std::random_device()(),
              .date = std::time(nullptr),
              .headless = false,
              .windowWidth = 1280,
              .windowHeight = 720} {
    // An empty name would fall back on the folder of whichever game the engine names first.
    const CLI::Validator namesAFolder(
        [](const std::string& folder) { return folder.empty() ? std::string("names no folder") : std::string(); }, "");
    commandLine->add_option("--data-dir", options.dataFolder, "Where saves and preferences live")
        ->type_name("DIR")
        ->capture_default_str()
        ->check(namesAFolder);
    commandLine->add_option("--seed", options.seed, "Makes the game's random draws repeatable")->type_name("N");
    commandLine->set_version_flag("--version", title + " " + std::string(engine::Application::Version()));
}

Launcher::~Launcher() = default;

void Launcher::AddFlag(const std::string& name, bool& value, const std::string& help) {
    commandLine->add_flag(name, value, help);
}

void Launcher::AddOption(const std::string& name, std::string& value, const std::string& help,
                         const std::vector<std::string>& allowed) {
    CLI::Option* option = commandLine->add_option(name, value, help);
    if (!allowed.empty()) option->check(CLI::IsMember(allowed));
}

int Launcher::Run(int argc, char** argv, const std::function<void()>& start) {
    CLI11_PARSE(*commandLine, argc, argv);
    return ReportFailure(commandLine->get_name(), [&] {
        engine::Engine engine(options);
        start();
        engine.Run();
    });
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
