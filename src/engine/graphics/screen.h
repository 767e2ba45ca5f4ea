#pragma once

#include <memory>

#include "engine/base/math.h"
#include "engine/base/service.h"

struct SDL_Window;

namespace engine {

struct EngineOptions;
class Window;

/// Where the frame goes. It is always 1920 x 1080, letterboxed into the window and drawn at the window's
/// resolution. Screen points lie in that frame, y up. A headless run has no window, and only remembers the settings.
class Screen : public Service<Screen> {
public:
    static constexpr float WIDTH = 1920;
    static constexpr float HEIGHT = 1080;
    static constexpr Vec2 SIZE{WIDTH, HEIGHT};
    static constexpr Rect FRAME{{0, 0}, SIZE};

    /// Throws `StartupError` when a window is wanted and there is no display.
    explicit Screen(const EngineOptions& options);
    ~Screen();

    static bool IsFullScreen() { return Get().isFullScreen; }
    static void SetFullScreen(bool fullScreen);
    static bool HasVSync() { return Get().hasVSync; }
    static void SetVSync(bool vSync);

    /// In the units of the system's pointer events.
    static Vec2 WindowSize();
    /// A full-screen window keeps covering the display, and takes this size when it leaves full screen.
    static void SetWindowSize(Vec2 size);
    /// Window points are counted from the top left, y down. Those on the black bars fall outside the frame.
    static Vec2 WindowToFrame(Vec2 windowPoint);
    static Vec2 FrameToWindow(Vec2 screenPoint);

    /// For the input devices. Null in a headless run.
    SDL_Window* SdlWindow() const;
    /// Shows the scene as it stands, if there is a window.
    void Present();

private:
    std::unique_ptr<Window> window;
    Vec2 headlessSize;
    bool isFullScreen = false;
    bool hasVSync = true;
};

/// The pixels that the frame takes in a window of that size.
Rect Letterbox(Vec2 windowSize);

}  // namespace engine
