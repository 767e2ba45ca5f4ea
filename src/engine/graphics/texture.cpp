#include "engine/graphics/texture.h"

#include <atomic>

namespace engine {
namespace {

std::atomic<std::size_t> made = 0;
std::atomic<std::size_t> destroyed = 0;
std::atomic<std::size_t> pixelBytes = 0;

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

Texture::CountedPixels::CountedPixels(const CountedPixels& other) {
    if (other.pixels) Set(*other.pixels);
}

void Texture::CountedPixels::Set(Bitmap bitmap) {
    Reset();
    pixelBytes += bitmap.Data().size_bytes();
    pixels = std::move(bitmap);
}

void Texture::CountedPixels::Reset() {
    if (pixels) pixelBytes -= pixels->Data().size_bytes();
    pixels.reset();
}

Texture::Census Texture::TakeCensus() {
    return {made, destroyed, pixelBytes};
}

Texture::Texture(Bitmap bitmap) : width(bitmap.Width()), height(bitmap.Height()), pixels(std::move(bitmap)) {}

Texture::Texture(std::string pngPath, int nominalWidth, int nominalHeight)
    : path(std::move(pngPath)), width(nominalWidth), height(nominalHeight) {}

const Bitmap& Texture::Pixels() const {
    if (!pixels) pixels.Set(Bitmap::LoadPng(path).Resized(width, height));
    return *pixels;
}

Bitmap& Texture::EditPixels() {
    Pixels();
    path.clear();
    ++revision;
    return *pixels;
}

void Texture::ForgetPixels() const {
    if (!path.empty()) pixels.Reset();
}

Bitmap Texture::FullResolution() const {
    return path.empty() ? *pixels : Bitmap::LoadPng(path);
}

}  // namespace engine
