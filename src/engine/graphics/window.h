#pragma once

#include <string>

#include "engine/graphics/draw_list.h"
#include "engine/graphics/opengl/context.h"
#include "engine/graphics/opengl/rasterizer.h"

namespace engine {

/// Draws the scene, frame after frame, into the bound framebuffer of the current context, as a window shows it: a
/// frame does not wait long for its textures, and those that the scene may show next are read ahead.
class ScenePainter {
public:
    void Paint(int width, int height);

    const opengl::TextureCache& Textures() const { return rasterizer.Textures(); }

private:
    /// About twice a second, the scene's hidden parts are looked over for what they would show.
    static constexpr int FRAMES_BETWEEN_LOOKS_AHEAD = 30;

    opengl::Rasterizer rasterizer{opengl::TextureCache::Frames::Timely};
    DrawList list;
    std::vector<TexturePtr> ahead;  ///< As last looked over.
    int frames = 0;
    int scene = -1;
};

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
