#include "engine/graphics/texture.h"

#include <atomic>

namespace engine {
namespace {

std::atomic<std::size_t> made = 0;
std::atomic<std::size_t> destroyed = 0;

}  // namespace

Texture::Counted::Counted() {
    ++made;
}

Texture::Counted::Counted(const Counted&) {
    ++made;
}

Texture::Counted::~Counted() {
    ++destroyed;
}

Texture::Census Texture::TakeCensus() {
    return {made, destroyed};
}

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
