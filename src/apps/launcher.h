#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace CLI {
class App;
}

namespace game {

/// What the two games' `main` functions share: the common options, the window, and the report of a failed start.
class Launcher {
public:
    /// `programName` also names the data folder.
    Launcher(const std::string& programName, const std::string& title);
    ~Launcher();

    /// For a game's own options.
    void AddFlag(const std::string& name, bool& value, const std::string& help);
    /// One of `allowed`, where they are given: anything else is refused before the data folder is touched.
    void AddOption(const std::string& name, std::string& value, const std::string& help,
                   const std::vector<std::string>& allowed = {});

    /// Reads the options, opens the window, calls `start` and runs until the game ends. Returns the exit code.
    int Run(int argc, char** argv, const std::function<void()>& start);

private:
    std::unique_ptr<CLI::App> commandLine;
    engine::EngineOptions options;
};

/// Runs `work`, and turns what it throws into one line on standard error and the exit code 1.
int ReportFailure(const std::string& programName, const std::function<void()>& work);

}  // namespace game
