#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/base/service.h"

namespace engine {

/// What the game may ask of the running program.
class Application : public Service<Application> {
public:
    static std::string_view Version();

    /// The program ends after this frame, through every component's quit hook.
    static void Quit() { Get().isQuitting = true; }
    static bool IsQuitting() { return Get().isQuitting; }

    /// Frames a second at the most; 0 or less lifts the cap.
    static void SetTargetFrameRate(int rate) { Get().targetFrameRate = rate; }
    static int TargetFrameRate() { return Get().targetFrameRate; }

    /// Runs a task once, when the frame has done all else, its scene change too: so that work asked for several times
    /// in a frame, such as a save, is done once. When the program ends first, the task runs after every component's
    /// quit hook and once the scene is gone.
    static void AtEndOfFrame(std::function<void()> task) { Get().endOfFrameTasks.push_back(std::move(task)); }
    /// Those asked for while they run, too.
    void RunEndOfFrameTasks();

private:
    std::vector<std::function<void()>> endOfFrameTasks;
    bool isQuitting = false;
    int targetFrameRate = 60;
};

}  // namespace engine
