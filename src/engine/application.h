#pragma once

#include <string_view>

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

private:
    bool isQuitting = false;
    int targetFrameRate = 60;
};

}  // namespace engine
