#include "engine/graphics/opengl/texture_cache.h"

#include <algorithm>
#include <chrono>

#include "engine/graphics/opengl/gl.h"

namespace engine::opengl {
namespace {

/// Leans to the larger of two mipmap levels, which keeps pictures crisp without letting them shimmer.
constexpr float MIPMAP_BIAS = -0.5f;
/// The most texels to a pixel at which, with the bias, the smallest level that could be read is still the largest:
/// 2^0.5, less a margin for the rounding of the graphics card's own estimate.
constexpr float LARGEST_LEVEL_ONLY = 1.4f;
/// Without mipmaps. Pictures beyond it, such as last season's town, are read again when they are next drawn.
constexpr std::size_t BUDGET_BYTES = 128 << 20;

/// Returns whether every pixel is opaque.
bool Premultiply(Bitmap& bitmap) {
    bool isOpaque = true;
    for (Pixel& pixel : bitmap.Data()) {
        if (pixel.a == 255) continue;
        const auto scaled = [&](int channel) { return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255); };
        pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
        isOpaque = false;
    }
    return isOpaque;
}

/// Returns whether every texel is opaque.
bool Upload(Bitmap bitmap, bool mipmapped) {
    const bool isOpaque = Premultiply(bitmap);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.Width(), bitmap.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.Data().data());
    if (mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, MIPMAP_BIAS);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return isOpaque;
}

/// An upper bound on the texels that one pixel spans along either axis of the window. The sum of the absolute changes
/// is at least the length of their vector, by which the level is chosen, and at least the cheaper estimates of it.
float TexelsPerPixel(Vec2 size, const UvPerPixel& rate) {
    return std::max(glm::dot(size, rate.alongX), glm::dot(size, rate.alongY));
}

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration duration) {
    return std::chrono::duration<double>(duration).count();
}

}  // namespace

bool TextureCache::Holds(const TexturePtr& texture) const {
    const auto found = copies.find(texture.get());
    return found != copies.end() && found->second.revision == texture->Revision() &&
           found->second.original.lock() == texture;
}

bool TextureCache::Bind(const TexturePtr& texture, bool mipmapped, const UvPerPixel& rate) {
    Copy& copy = copies[texture.get()];
    if (copy.name == 0) glGenTextures(1, &copy.name);
    glBindTexture(GL_TEXTURE_2D, copy.name);
    copy.lastFrame = frame;
    // An expired original means that a new texture has taken a dead one's address.
    if (copy.revision != texture->Revision() || copy.original.expired()) {
        const auto start = Clock::now();
        Bitmap bitmap = texture->FullResolution();
        const auto read = Clock::now();
        copy.bytes = bitmap.Data().size_bytes();
        copy.size = Vec2(bitmap.Width(), bitmap.Height());
        copy.hasLevels = mipmapped;
        copy.minifyFilter = 0;
        copy.isOpaque = Upload(std::move(bitmap), mipmapped);
        copy.revision = texture->Revision();
        copy.original = texture;
        ++sent.count;
        sent.bytes += copy.bytes;
        sent.readingSeconds += Seconds(read - start);
        sent.sendingSeconds += Seconds(Clock::now() - read);
    }

    // A rate that is not a number reads the levels too.
    const bool readsLevels = copy.hasLevels && !(TexelsPerPixel(copy.size, rate) <= LARGEST_LEVEL_ONLY);
    const unsigned filter = readsLevels ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR;
    if (filter != copy.minifyFilter) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, static_cast<GLint>(filter));
        copy.minifyFilter = filter;
    }
    return copy.isOpaque;
}

void TextureCache::Sweep() {
    std::erase_if(copies, [](const auto& entry) {
        const Copy& copy = entry.second;
        if (copy.original.expired()) glDeleteTextures(1, &copy.name);
        return copy.original.expired();
    });
    KeepToBudget();
    ++frame;
}

std::size_t TextureCache::CopyBytes() const {
    std::size_t total = 0;
    for (const auto& [original, copy] : copies) {
        total += copy.bytes;
        for (glm::ivec2 level(copy.size); copy.hasLevels && level != glm::ivec2(1);) {
            level = glm::max(level / 2, 1);
            total += static_cast<std::size_t>(level.x * level.y) * sizeof(Pixel);
        }
    }
    return total;
}

void TextureCache::KeepToBudget() {
    std::size_t total = 0;
    for (const auto& entry : copies) total += entry.second.bytes;
    while (total > BUDGET_BYTES) {
        const auto oldest =
            std::ranges::min_element(copies, {}, [](const auto& entry) { return entry.second.lastFrame; });
        if (oldest->second.lastFrame == frame) return;
        total -= oldest->second.bytes;
        glDeleteTextures(1, &oldest->second.name);
        copies.erase(oldest);
    }
}

}  // namespace engine::opengl
