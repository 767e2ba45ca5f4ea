#include "engine/graphics/window.h"

#include "engine/graphics/x11_window.h"
#include "engine/time/time.h"

namespace engine {
namespace {

/// The corner itself while the window lies within the room, else the one that centres it there.
glm::ivec2 KeptOnDisplay(const SDL_Rect& room, glm::ivec2 corner, glm::ivec2 size) {
    const glm::ivec2 low(room.x, room.y), high = low + glm::ivec2(room.w, room.h);
    if (glm::all(glm::greaterThanEqual(corner, low)) && glm::all(glm::lessThanEqual(corner + size, high)))
        return corner;
    return low + (high - low - size) / 2;
}

}  // namespace

Window::Window(const std::string& title)
    : context(opengl::Context::Kind::OnDisplay, title), isOnX11(x11::IsOnX11(context.SdlWindow())) {
    // On X11 the server's own reports are the ones to trust; SDL passes them on as system events.
    if (isOnX11) SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    SDL_AddEventWatch(&Window::Follow, this);
    Measure();
}

Window::~Window() {
    SDL_DelEventWatch(&Window::Follow, this);
}

int Window::Follow(void* window, SDL_Event* event) {
    auto& self = *static_cast<Window*>(window);
    // What another window covered is gone from the screen until the window is drawn again.
    if (event->type == SDL_WINDOWEVENT && event->window.event == SDL_WINDOWEVENT_EXPOSED &&
        event->window.windowID == SDL_GetWindowID(self.SdlWindow()))
        self.painter.LoseShown();
    if (self.isOnX11) {
        if (const auto reported = x11::ReportedSize(self.SdlWindow(), *event)) self.size = self.pixels = *reported;
    } else if (event->type == SDL_WINDOWEVENT && event->window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        self.Measure();
    }
    return 0;
}

void Window::Measure() {
    if (const auto real = isOnX11 ? x11::WindowSize(SdlWindow()) : std::nullopt) {
        size = pixels = *real;
        return;
    }
    glm::ivec2 points;
    SDL_GetWindowSize(SdlWindow(), &points.x, &points.y);
    SDL_GL_GetDrawableSize(SdlWindow(), &pixels.x, &pixels.y);
    size = Vec2(points);
}

SDL_Rect Window::Room() const {
    SDL_Rect room{0, 0, 1280, 720};
    SDL_GetDisplayUsableBounds(glm::max(SDL_GetWindowDisplayIndex(SdlWindow()), 0), &room);
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(SdlWindow(), &top, &left, &bottom, &right) != 0) top = left = bottom = right = 0;
    return {room.x + left, room.y + top, room.w - left - right, room.h - top - bottom};
}

void Window::SetSize(Vec2 wanted) {
    const SDL_Rect room = Room();
    const float share =
        glm::min(1.f, glm::min(static_cast<float>(room.w) / wanted.x, static_cast<float>(room.h) / wanted.y));
    const glm::ivec2 whole = glm::max(glm::ivec2(glm::round(wanted * share)), glm::ivec2(1));
    if (coversDisplay) {
        windowedSize = whole;
        return;
    }
    SDL_SetWindowSize(SdlWindow(), whole.x, whole.y);
    glm::ivec2 corner;
    SDL_GetWindowPosition(SdlWindow(), &corner.x, &corner.y);
    const glm::ivec2 kept = KeptOnDisplay(room, corner, whole);
    if (kept != corner) SDL_SetWindowPosition(SdlWindow(), kept.x, kept.y);
    Measure();
}

void Window::SetFullScreen(bool fullScreen) {
    SDL_SetWindowFullscreen(SdlWindow(), fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (isOnX11 && !x11::HasWindowManager(SdlWindow())) CoverDisplay(fullScreen);
    Measure();
}

void Window::CoverDisplay(bool cover) {
    if (cover == coversDisplay) return;
    if (cover) {
        windowedCorner = x11::WindowCorner(SdlWindow()).value_or(glm::ivec2(0));
        windowedSize = glm::ivec2(size);
        SDL_Rect display{0, 0, 1280, 720};
        SDL_GetDisplayBounds(glm::max(SDL_GetWindowDisplayIndex(SdlWindow()), 0), &display);
        x11::Place(SdlWindow(), {display.x, display.y}, {display.w, display.h});
    } else {
        x11::Place(SdlWindow(), KeptOnDisplay(Room(), windowedCorner, windowedSize), windowedSize);
    }
    coversDisplay = cover;
}

void Window::SetVSync(bool vSync) {
    context.MakeCurrent();
    SDL_GL_SetSwapInterval(vSync ? 1 : 0);
}

void Window::ShowScene() {
    if (SDL_GetWindowFlags(context.SdlWindow()) & SDL_WINDOW_MINIMIZED) return;
    context.MakeCurrent();
    const auto started = Time::FrameStarted();
    if (painter.Paint(glm::max(pixels.x, 1), glm::max(pixels.y, 1), started)) {
        SDL_GL_SwapWindow(context.SdlWindow());
    } else {
        // A frame held, or one whose picture is shown already, leaves the window showing the one before. It takes as
        // long as the swap would have waited for the display's next refresh, so that frames keep their pace, and a
        // game at rest without vertical sync does not spin through frames that show nothing new.
        SDL_DisplayMode mode{};
        const int rate =
            SDL_GetWindowDisplayMode(SdlWindow(), &mode) == 0 && mode.refresh_rate > 0 ? mode.refresh_rate : 60;
        RealClock::SleepUntil(started + std::chrono::nanoseconds(std::chrono::seconds(1)) / rate);
    }
}

}  // namespace engine
