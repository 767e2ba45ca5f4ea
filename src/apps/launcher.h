#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace CLI {
class App;
class Option;
}  // namespace CLI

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

    /// Reads the options, calls `prepare`, opens the window, calls `start` and runs until the game ends. Returns the
    /// exit code. `prepare` reads what the options name before the data folder is touched: what it throws refuses the
    /// start and leaves no trace.
    int Run(int argc, char** argv, const std::function<void()>& start, const std::function<void()>& prepare = {});

private:
    std::unique_ptr<CLI::App> commandLine;
    engine::EngineOptions options;
};

/// The options that the games and the play tests share, refused alike: a `--data-dir` that names no folder, and a
/// `--seed` that is not a whole number that a seed can hold.
CLI::Option& AddDataFolderOption(CLI::App& commandLine, std::string& folder, const std::string& help);
CLI::Option& AddSeedOption(CLI::App& commandLine, std::uint64_t& seed, const std::string& help);

/// Runs `work`, and turns what it throws into one line on standard error and the exit code 1.
int ReportFailure(const std::string& programName, const std::function<void()>& work);

}  // namespace game
