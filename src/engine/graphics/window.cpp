#include "engine/graphics/window.h"

#include "engine/graphics/x11_window.h"

namespace engine {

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

void Window::SetSize(Vec2 wanted) {
    const glm::ivec2 whole(glm::round(wanted));
    SDL_SetWindowSize(context.SdlWindow(), whole.x, whole.y);
    Measure();
}

void Window::SetFullScreen(bool fullScreen) {
    SDL_SetWindowFullscreen(context.SdlWindow(), fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    Measure();
}

void Window::SetVSync(bool vSync) {
    context.MakeCurrent();
    SDL_GL_SetSwapInterval(vSync ? 1 : 0);
}

void Window::ShowScene() {
    if (SDL_GetWindowFlags(context.SdlWindow()) & SDL_WINDOW_MINIMIZED) return;
    context.MakeCurrent();
    painter.Paint(glm::max(pixels.x, 1), glm::max(pixels.y, 1));
    SDL_GL_SwapWindow(context.SdlWindow());
}

}  // namespace engine
