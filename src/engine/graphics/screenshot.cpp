/*
 * Draws lists of quads into bitmaps through one offscreen context and its rasterizer, both made on
 * first use. Each drawing makes that context current and leaves it so, whereas freeing the
 * textures puts back the one that was current before.
 */
#include "engine/graphics/screenshot.h"

#include "engine/graphics/opengl/context.h"
#include "engine/graphics/opengl/rasterizer.h"
#include "engine/graphics/scene_drawing.h"

namespace engine {

namespace {

struct Screenshots {
    // Declared before the rasterizer, so that the context is made first.
    opengl::Context context{opengl::Context::Kind::Offscreen, "Screenshots"};
    opengl::Rasterizer rasterizer;
};

/// Kept until the process ends and never torn down: by then the driver's own statics may be gone.
Screenshots* screenshots = nullptr;

}  // namespace

void UseScreenshotContext() {
    if (!screenshots) screenshots = new Screenshots;
    screenshots->context.MakeCurrent();
}

Bitmap Rasterize(const DrawList& list, int width, int height) {
    UseScreenshotContext();
    return screenshots->rasterizer.DrawToBitmap(list, width, height);
}

void ForgetScreenshotTextures() {
    if (!screenshots) return;
    SDL_Window* const window = SDL_GL_GetCurrentWindow();
    SDL_GLContext const context = SDL_GL_GetCurrentContext();
    screenshots->context.MakeCurrent();
    screenshots->rasterizer.FreeTextures();
    // With no context current beforehand there is nothing to return to, and the offscreen one
    // stays current.
    if (context) SDL_GL_MakeCurrent(window, context);
}

Bitmap CaptureFrame(int width, int height) {
    DrawList list;
    DrawScene(list);
    return Rasterize(list, width, height);
}

bool Screenshot(const std::string& path, int width, int height) {
    return CaptureFrame(width, height).SavePng(path);
}

}  // namespace engine
