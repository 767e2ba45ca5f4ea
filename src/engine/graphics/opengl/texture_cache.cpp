#include "engine/graphics/opengl/texture_cache.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "engine/graphics/opengl/gl.h"

namespace engine::opengl {
namespace {

/// Leans to the larger of two mipmap levels, which keeps textures crisp without letting them shimmer.
constexpr float MIPMAP_BIAS = -0.5f;
/// The most texels to a pixel at which, with the bias, the smallest level that could be read is still the largest:
/// 2^0.5, less a margin for the rounding of the graphics card's own estimate.
constexpr float LARGEST_LEVEL_ONLY = 1.4f;
/// Without mipmaps. About what a busy day draws, so that few textures are read twice in a day; beyond it, textures such
/// as last season's town are read again when they are next drawn.
constexpr std::size_t BUDGET_BYTES = 192 << 20;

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

void Upload(const Bitmap& bitmap) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.Width(), bitmap.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.Data().data());
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, MIPMAP_BIAS);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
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

void TextureCache::ReadAhead(std::span<const TexturePtr> textures) {
    std::vector<const Texture*> toRead;
    for (const TexturePtr& texture : textures) {
        if (!Holds(texture) && std::ranges::find(toRead, texture.get()) == toRead.end())
            toRead.push_back(texture.get());
    }
    if (toRead.size() < 2) return;

    const auto start = Clock::now();
    // The largest first, so that the threads end about together.
    std::ranges::sort(toRead, std::greater{},
                      [](const Texture* texture) { return texture->Width() * texture->Height(); });
    std::vector<DecodedTexture> decoded(toRead.size());
    std::atomic<std::size_t> next = 0;
    {
        std::vector<std::jthread> readers(
            std::min<std::size_t>(toRead.size(), std::max(1u, std::thread::hardware_concurrency())));
        for (std::jthread& reader : readers) {
            reader = std::jthread([&] {
                for (std::size_t i; (i = next++) < toRead.size();) decoded[i] = Read(*toRead[i]);
            });
        }
    }
    for (std::size_t i = 0; i < toRead.size(); ++i) readAhead[toRead[i]] = std::move(decoded[i]);
    sent.readingSeconds += Seconds(Clock::now() - start);
}

TextureCache::DecodedTexture TextureCache::Read(const Texture& texture) {
    DecodedTexture decoded;
    try {
        decoded.bitmap = texture.FullResolution();
        decoded.isOpaque = Premultiply(decoded.bitmap);
    } catch (...) {
        decoded.error = std::current_exception();
    }
    return decoded;
}

bool TextureCache::Holds(const TexturePtr& texture) const {
    const auto found = copies.find(texture.get());
    return found != copies.end() && found->second.revision == texture->Revision() &&
           found->second.original.lock() == texture;
}

std::optional<bool> TextureCache::IsOpaque(const TexturePtr& texture) const {
    if (!Holds(texture)) return std::nullopt;
    return copies.at(texture.get()).isOpaque;
}

bool TextureCache::Bind(const TexturePtr& texture, bool mipmapped, const UvPerPixel& rate) {
    Copy& copy = copies[texture.get()];
    if (copy.name == 0) glGenTextures(1, &copy.name);
    glBindTexture(GL_TEXTURE_2D, copy.name);
    copy.lastFrame = frame;
    // An expired original means that a new texture has taken a dead one's address.
    if (copy.revision != texture->Revision() || copy.original.expired()) {
        const auto start = Clock::now();
        const auto early = readAhead.find(texture.get());
        DecodedTexture decoded = early != readAhead.end() ? std::move(early->second) : Read(*texture);
        if (decoded.error) std::rethrow_exception(decoded.error);
        const auto read = Clock::now();
        Upload(decoded.bitmap);
        copy.bytes = decoded.bitmap.Data().size_bytes();
        copy.size = Vec2(decoded.bitmap.Width(), decoded.bitmap.Height());
        copy.isMipmapped = mipmapped;
        copy.hasLevels = false;
        copy.isOpaque = decoded.isOpaque;
        copy.minifyFilter = 0;
        copy.revision = texture->Revision();
        copy.original = texture;
        ++sent.count;
        sent.bytes += copy.bytes;
        sent.readingSeconds += Seconds(read - start);
        sent.sendingSeconds += Seconds(Clock::now() - read);
    }

    // A rate that is not a number reads the levels too.
    const bool readsLevels = copy.isMipmapped && !(TexelsPerPixel(copy.size, rate) <= LARGEST_LEVEL_ONLY);
    if (readsLevels && !copy.hasLevels) {
        const auto start = Clock::now();
        glGenerateMipmap(GL_TEXTURE_2D);
        copy.hasLevels = true;
        sent.sendingSeconds += Seconds(Clock::now() - start);
    }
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
    readAhead.clear();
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
