#pragma once

#include <string>

#include "engine/graphics/opengl/context.h"
#include "engine/graphics/scene_painter.h"

namespace engine {

/// The resizable window on the player's desktop. The game reaches it through `Screen`.
///
/// It follows the size the window really has, whatever was asked for: a window manager may refuse a full screen or
/// a size, and none may be running at all. Where none runs, the window covers the display for a full screen itself,
/// and a size asked for never takes it beyond the display.
class Window {
public:
    explicit Window(const std::string& title);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* SdlWindow() const { return context.SdlWindow(); }
    /// In the units of pointer events.
    Vec2 Size() const { return size; }
    /// Smaller when the display has no room for it. In full screen, the size the window takes when it leaves.
    void SetSize(Vec2 wanted);
    void SetFullScreen(bool fullScreen);
    void SetVSync(bool vSync);
    void ShowScene();

private:
    static int Follow(void* window, SDL_Event* event);
    void Measure();
    /// The display's usable area, less the window's frame.
    SDL_Rect Room() const;
    /// For a full screen that no window manager grants.
    void CoverDisplay(bool cover);

    opengl::Context context;
    ScenePainter painter;
    bool isOnX11 = false;
    Vec2 size;
    glm::ivec2 pixels{1};
    bool coversDisplay = false;
    glm::ivec2 windowedCorner{0}, windowedSize{0};
};

}  // namespace engine
