/*
 * Holds pixels that come from a file on demand or are owned in memory, and remembers which boxes
 * were edited. An empty path marks pixels that exist only in memory, so they must never be let go.
 * Counters shared by all textures follow each one made, copied or destroyed and each bitmap held.
 */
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
    // Counted before the move, which may leave the bitmap empty.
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
    return EditPixels({0, 0}, {width, height});
}

Bitmap& Texture::EditPixels(glm::ivec2 min, glm::ivec2 max) {
    // Loads the pixels while the path is still known; clearing it then keeps `ForgetPixels` from
    // throwing the edit away.
    Pixels();
    path.clear();
    ++revision;
    edits.push_back({revision, glm::clamp(min, glm::ivec2(0), glm::ivec2(width, height)),
                     glm::clamp(max, glm::ivec2(0), glm::ivec2(width, height))});
    if (edits.size() > KEPT_EDITS) edits.pop_front();
    return *pixels;
}

std::optional<std::pair<glm::ivec2, glm::ivec2>> Texture::EditedSince(int earlier) const {
    if (earlier >= revision) return std::pair(glm::ivec2(0), glm::ivec2(0));
    // The oldest edit kept must directly follow the revision asked about. At revision 70 the 64
    // kept are 7 to 70, so 6 can be answered and 5 cannot.
    if (edits.empty() || edits.front().revision > earlier + 1) return std::nullopt;
    // Starts inside out, so that the first edit counted sets both corners.
    glm::ivec2 min(width, height), max(0);
    for (const Edit& edit : edits) {
        if (edit.revision <= earlier) continue;
        min = glm::min(min, edit.min);
        max = glm::max(max, edit.max);
    }
    return std::pair(min, max);
}

void Texture::ForgetPixels() const {
    if (!path.empty()) pixels.Reset();
}

Bitmap Texture::FullResolution() const {
    return path.empty() ? *pixels : Bitmap::LoadPng(path);
}

}  // namespace engine
