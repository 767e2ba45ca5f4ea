#include "engine/graphics/window.h"

#include "engine/graphics/scene_drawing.h"

namespace engine {

Vec2 Window::Size() const {
    glm::ivec2 size;
    SDL_GetWindowSize(context.SdlWindow(), &size.x, &size.y);
    return Vec2(size);
}

void Window::SetSize(Vec2 size) {
    const glm::ivec2 pixels(glm::round(size));
    SDL_SetWindowSize(context.SdlWindow(), pixels.x, pixels.y);
}

void Window::SetFullScreen(bool fullScreen) {
    SDL_SetWindowFullscreen(context.SdlWindow(), fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void Window::SetVSync(bool vSync) {
    context.MakeCurrent();
    SDL_GL_SetSwapInterval(vSync ? 1 : 0);
}

void Window::ShowScene() {
    if (SDL_GetWindowFlags(context.SdlWindow()) & SDL_WINDOW_MINIMIZED) return;
    DrawScene(list);

    glm::ivec2 pixels;
    context.MakeCurrent();
    SDL_GL_GetDrawableSize(context.SdlWindow(), &pixels.x, &pixels.y);
    rasterizer.Draw(list, pixels.x, pixels.y);
    SDL_GL_SwapWindow(context.SdlWindow());
}

}  // namespace engine
