#include "engine/graphics/screenshot.h"

#include "engine/graphics/opengl/context.h"
#include "engine/graphics/opengl/rasterizer.h"
#include "engine/graphics/scene_drawing.h"

namespace engine {

Bitmap Rasterize(const DrawList& list, int width, int height) {
    // Kept until the process ends and never torn down: by then the driver's own statics may be gone.
    static const auto* const context = new opengl::Context(opengl::Context::Kind::Offscreen, "Screenshots");
    context->MakeCurrent();
    static opengl::Rasterizer rasterizer;
    return rasterizer.DrawToBitmap(list, width, height);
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
