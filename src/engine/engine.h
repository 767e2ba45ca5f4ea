#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

struct EngineOptions {
    std::string title;
    std::string dataFolder;  ///< Where saves and preferences live. Empty: the user's XDG data folder.
    std::uint64_t seed = 0;
    std::int64_t date = 1'800'000'000;  ///< The calendar's time at the start, in seconds since 1970.
    bool headless = true;               ///< No window, no devices and no sound; frames are drawn only when asked for.
    int windowWidth = 1920;
    int windowHeight = 1080;
};

/// One run of a game: it owns the modules and steps them through the frame. The window, the tests and the automatic
/// players differ only in who calls `Step`.
class Engine {
public:
    explicit Engine(const EngineOptions& options);
    /// Runs the quit hooks, then destroys what is left of the scene.
    ~Engine();

    void Step(float realSeconds);
    /// Steps in real time until the game quits, the window is closed or the process is told to end.
    void Run();

private:
    struct Modules;

    void EndFrame();

    std::unique_ptr<Modules> modules;
};

}  // namespace engine
