#include "engine/graphics/texture.h"

namespace engine {

Texture::Texture(Bitmap bitmap) : width(bitmap.Width()), height(bitmap.Height()), pixels(std::move(bitmap)) {}

Texture::Texture(std::string pngPath, int nominalWidth, int nominalHeight)
    : path(std::move(pngPath)), width(nominalWidth), height(nominalHeight) {}

const Bitmap& Texture::Pixels() const {
    if (!pixels) pixels = Bitmap::LoadPng(path).Resized(width, height);
    return *pixels;
}

Bitmap& Texture::EditPixels() {
    Pixels();
    path.clear();
    ++revision;
    return *pixels;
}

Bitmap Texture::FullResolution() const {
    return path.empty() ? *pixels : Bitmap::LoadPng(path);
}

}  // namespace engine
