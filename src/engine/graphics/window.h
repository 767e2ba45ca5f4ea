#pragma once

#include <string>

#include "engine/graphics/draw_list.h"
#include "engine/graphics/opengl/context.h"
#include "engine/graphics/opengl/rasterizer.h"

namespace engine {

/// The resizable window on the player's desktop. The game reaches it through `Screen`.
class Window {
public:
    explicit Window(const std::string& title) : context(opengl::Context::Kind::OnDisplay, title) {}

    SDL_Window* SdlWindow() const { return context.SdlWindow(); }
    Vec2 Size() const;
    void SetSize(Vec2 size);
    void SetFullScreen(bool fullScreen);
    void SetVSync(bool vSync);
    void ShowScene();

private:
    opengl::Context context;
    opengl::Rasterizer rasterizer;
    DrawList list;
};

}  // namespace engine
