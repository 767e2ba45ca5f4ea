#pragma once

#include <string>

#include "engine/graphics/bitmap.h"

namespace engine {

class DrawList;

/// The pixels that a window of that size would show. Needs no display: the first call starts OpenGL off screen.
Bitmap Rasterize(const DrawList& list, int width, int height);
/// Makes current the hidden OpenGL context in which `Rasterize` draws, to draw there otherwise.
void UseScreenshotContext();

/// The scene as it stands, as a window of that size would show it.
Bitmap CaptureFrame(int width = 1920, int height = 1080);
/// Writes `CaptureFrame` to a PNG file. False when the file cannot be written.
[[nodiscard]] bool Screenshot(const std::string& path, int width = 1920, int height = 1080);
/// Frees the graphics card's copies that screenshots have made, which would otherwise outlast the engine: the art's
/// textures never cease to exist.
void ForgetScreenshotTextures();

}  // namespace engine
