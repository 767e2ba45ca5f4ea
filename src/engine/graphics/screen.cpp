/*
 * Converts points between the window and the fixed-size frame, and passes display settings on to
 * the window if there is one. Both conversions ask `Letterbox` for the frame's place anew, so they
 * follow a resized window and stay each other's inverse.
 */
#include "engine/graphics/screen.h"

#include "engine/engine.h"
#include "engine/graphics/window.h"

namespace engine {

Screen::Screen(const EngineOptions& options) : headlessSize(options.windowWidth, options.windowHeight) {
    if (options.headless) return;
    window = std::make_unique<Window>(options.title);
    window->SetVSync(hasVSync);
}

Screen::~Screen() = default;

void Screen::SetFullScreen(bool fullScreen) {
    Get().isFullScreen = fullScreen;
    if (Get().window) Get().window->SetFullScreen(fullScreen);
}

void Screen::SetVSync(bool vSync) {
    Get().hasVSync = vSync;
    if (Get().window) Get().window->SetVSync(vSync);
}

Vec2 Screen::WindowSize() {
    return Get().window ? Get().window->Size() : Get().headlessSize;
}

void Screen::SetWindowSize(Vec2 size) {
    if (Get().window) {
        Get().window->SetSize(size);
    } else {
        Get().headlessSize = size;
    }
}

Vec2 Screen::WindowToFrame(Vec2 windowPoint) {
    const Vec2 size = WindowSize();
    const Rect frame = Letterbox(size);
    // Flips y before taking off the bar: in a 1280 x 1024 window the frame spans y 152 to 872, so
    // a point at y 152 from the top becomes 872, then 720, then 1080.
    return (Vec2(windowPoint.x, size.y - windowPoint.y) - frame.min) * (SIZE / frame.Size());
}

Vec2 Screen::FrameToWindow(Vec2 screenPoint) {
    const Vec2 size = WindowSize();
    const Rect frame = Letterbox(size);
    const Vec2 point = frame.min + screenPoint * (frame.Size() / SIZE);
    return {point.x, size.y - point.y};
}

SDL_Window* Screen::SdlWindow() const {
    return window ? window->SdlWindow() : nullptr;
}

void Screen::Present() {
    if (window) window->ShowScene();
}

Rect Letterbox(Vec2 windowSize) {
    const float scale = std::min(windowSize.x / Screen::WIDTH, windowSize.y / Screen::HEIGHT);
    // At least one pixel each way, as `WindowToFrame` divides by this size.
    const Vec2 size = glm::max(glm::round(Screen::SIZE * scale), Vec2(1));
    const Vec2 corner = glm::floor((windowSize - size) / 2.f);
    return {corner, corner + size};
}

}  // namespace engine
