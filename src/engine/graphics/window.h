#pragma once

#include <string>

#include "engine/graphics/opengl/context.h"
#include "engine/graphics/scene_painter.h"

namespace engine {

/// The resizable window on the player's desktop. The game reaches it through `Screen`.
///
/// It follows the size the window really has, whatever was asked for: a window manager may refuse a full screen or
/// a size, and none may be running at all.
class Window {
public:
    explicit Window(const std::string& title);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* SdlWindow() const { return context.SdlWindow(); }
    /// In the units of pointer events.
    Vec2 Size() const { return size; }
    void SetSize(Vec2 wanted);
    void SetFullScreen(bool fullScreen);
    void SetVSync(bool vSync);
    void ShowScene();

private:
    static int Follow(void* window, SDL_Event* event);
    void Measure();

    opengl::Context context;
    ScenePainter painter;
    bool isOnX11 = false;
    Vec2 size;
    glm::ivec2 pixels{1};
};

}  // namespace engine
