#include "engine/graphics/opengl/texture_cache.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>

#include "engine/graphics/opengl/gl.h"
#include "engine/graphics/screen.h"

namespace engine::opengl {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

/// Leans to the larger of two mipmap levels, which keeps textures crisp without letting them shimmer.
constexpr float MIPMAP_BIAS = -0.5f;
/// The most texels to a pixel at which, with the bias, the smallest level that could be read is still the largest:
/// 2^0.5, less a margin for the rounding of the graphics card's own estimate.
constexpr float LARGEST_LEVEL_ONLY = 1.4f;
/// Beyond it, a texture is not cut down to what is not clear, as its smallest levels would be read.
constexpr float MOST_TEXELS_PER_PIXEL = 1 << 10;
/// Textures are held at their nominal size at the window's scale, or at their file's if that is smaller, so one drawn
/// at more of those texels than this to a window's pixel will likely have its mipmaps read.
constexpr float NOMINAL_PIXELS_FOR_LEVELS = 1.05f;
/// Without mipmaps, in a window that shows the textures at the size they are baked at. About what a busy day draws, so
/// that few textures are read twice in a day; beyond it, textures such as last season's town are read again when they
/// are next drawn.
constexpr std::size_t BUDGET_BYTES = 192 << 20;
/// The art is baked at this many times its nominal size, sharp in a window of 1440 rows.
constexpr float BAKED_SCALE = 4.f / 3;
/// Textures read ahead at a time. Few, so that what they take is known before more are asked for.
constexpr std::size_t AHEAD_AT_A_TIME = 6;
/// Read ahead and waiting to be sent, at the most.
constexpr std::size_t AHEAD_WAITING_BYTES = 24 << 20;
/// How long into a window's frame it may wait for its textures to be read.
constexpr auto WAIT_FOR_TEXTURES = 10ms;
/// How long into a window's frame the textures that it draws may be sent.
constexpr auto SEND_TEXTURES = 14ms;
/// How long a window's frame may spend sending textures read ahead, and how far into the frame it may begin to.
constexpr auto SEND_READ_AHEAD = 3ms;
constexpr auto BEGIN_SENDING_READ_AHEAD = 20ms;
/// What a texture is sent in at a time, when it is sent over several frames: a band of rows of about this many pixels.
constexpr int BAND_PIXELS = 1 << 16;

/// An upper bound on the texels that one pixel spans along either axis of the window. The sum of the absolute changes
/// is at least the length of their vector, by which the level is chosen, and at least the cheaper estimates of it.
float TexelsPerPixel(Vec2 size, const UvPerPixel& rate) {
    return std::max(glm::dot(size, rate.alongX), glm::dot(size, rate.alongY));
}

double Seconds(Clock::duration duration) {
    return std::chrono::duration<double>(duration).count();
}

void UploadLevel(int level, const Bitmap& bitmap) {
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, bitmap.Width(), bitmap.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.Data().data());
}

std::size_t BytesOf(glm::ivec2 size) {
    return static_cast<std::size_t>(size.x) * size.y * sizeof(Pixel);
}

std::atomic<std::size_t> allCopies = 0;

}  // namespace

void SetSampling(int maxLevel) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, maxLevel);
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, MIPMAP_BIAS);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

TextureCache::TextureCache(Frames frames)
    : frames(frames), loader(TextureLoader::DefaultThreads(), AHEAD_WAITING_BYTES) {}

TextureCache::~TextureCache() {
    allCopies -= static_cast<std::size_t>(
        std::ranges::count_if(copies, [](const auto& entry) { return entry.second.name != 0; }));
    allCopies -= static_cast<std::size_t>(
        std::ranges::count_if(bands, [](const auto& entry) { return entry.second.name != 0; }));
}

std::size_t TextureCache::AllCopies() {
    return allCopies;
}

void TextureCache::FreeAll() {
    for (const auto& entry : copies) Free(entry.second);
    copies.clear();
    while (!bands.empty()) DropBands(bands.begin()->first);
    atlas.FreeAll();
}

void TextureCache::BeginFrame(int drawnWidth) {
    frameStart = Clock::now();
    windowScale = static_cast<float>(drawnWidth) / Screen::SIZE.x;
}

bool TextureCache::IsCurrent(const Copy& copy, const TexturePtr& texture) const {
    return copy.revision == texture->Revision() && copy.original.lock() == texture;
}

bool TextureCache::Holds(const TexturePtr& texture) const {
    const auto found = copies.find(texture.get());
    return found != copies.end() && IsCurrent(found->second, texture);
}

std::optional<bool> TextureCache::IsOpaque(const TexturePtr& texture) const {
    if (!Holds(texture)) return std::nullopt;
    return copies.at(texture.get()).isOpaque;
}

glm::ivec2 TextureCache::HeldSize(const Texture& texture) const {
    return glm::max(glm::ivec2(glm::ceil(Vec2(texture.Width(), texture.Height()) * windowScale)), 1);
}

bool TextureCache::IsTooSmall(const Copy& copy, const Texture& texture) const {
    return copy.isShrunk && glm::any(glm::lessThan(glm::ivec2(copy.size), HeldSize(texture)));
}

std::size_t TextureCache::Budget() const {
    const float share = std::min(windowScale / BAKED_SCALE, 1.f);
    return static_cast<std::size_t>(static_cast<float>(BUDGET_BYTES) * share * share);
}

bool TextureCache::WantsLevels(const Texture& texture, bool mipmapped, const UvPerPixel& rate) const {
    return mipmapped && !(TexelsPerPixel(Vec2(HeldSize(texture)), rate) <= NOMINAL_PIXELS_FOR_LEVELS);
}

void TextureCache::Prepare(const TexturePtr& texture, bool mipmapped, const UvPerPixel& rate) {
    if (!Holds(texture))
        loader.Request(texture, TextureLoader::Need::Now, WantsLevels(*texture, mipmapped, rate), HeldSize(*texture));
}

void TextureCache::LoadAhead(std::span<const TexturePtr> textures) {
    if (frames == Frames::Whole) return;
    std::size_t count = loader.AheadCount();
    // Those read ahead of need may fill three quarters of the budget, so that they do not push out those in use. They
    // are asked for nearest first, and a day's areas in view and beside it take more than half of it.
    if (count >= AHEAD_AT_A_TIME || CopyBytes() + loader.WaitingBytes() >= Budget() / 4 * 3) return;
    for (const TexturePtr& texture : textures) {
        if (count >= AHEAD_AT_A_TIME) return;
        if (texture->File().empty() || Holds(texture) || loader.IsRequested(texture)) continue;
        // Drawn at its nominal size, a texture is drawn at the size it is held at and needs no mipmaps.
        const Vec2 heldPixels(HeldSize(*texture));
        const UvPerPixel nominal{Vec2(1 / heldPixels.x, 0), Vec2(0, 1 / heldPixels.y)};
        loader.Request(texture, TextureLoader::Need::Ahead, WantsLevels(*texture, true, nominal), HeldSize(*texture));
        ++count;
    }
}

bool TextureCache::MaySend() const {
    return frames == Frames::Whole || Clock::now() < frameStart + SEND_TEXTURES;
}

std::optional<LoadedTexture> TextureCache::Take(const TexturePtr& texture) {
    const auto start = Clock::now();
    const Clock::time_point deadline = frames == Frames::Whole ? Clock::time_point::max()
                                       : MaySend()             ? frameStart + WAIT_FOR_TEXTURES
                                                               : Clock::time_point{};
    std::optional<LoadedTexture> loaded = loader.Take(texture, deadline);
    sent.readingSeconds += Seconds(Clock::now() - start);
    return loaded;
}

bool TextureCache::SendIfRead(const TexturePtr& texture, bool mipmapped, const UvPerPixel& rate) {
    if (Holds(texture)) {
        // Soon to be drawn, it is kept as one drawn now is.
        copies.at(texture.get()).lastFrame = frame;
        return true;
    }
    if (texture->File().empty()) return true;
    if (!MaySend()) return false;
    if (!bands.contains(texture.get())) {
        loader.Request(texture, TextureLoader::Need::Now, WantsLevels(*texture, mipmapped, rate), HeldSize(*texture));
        std::optional<LoadedTexture> loaded = loader.Take(texture);
        if (!loaded) return false;
        // A file that cannot be read is left for binding to report.
        if (loaded->error) return true;
        StartBands(texture, mipmapped, std::move(*loaded));
    }
    return SendBands(texture, frameStart + SEND_TEXTURES);
}

std::optional<bool> TextureCache::Bind(const TexturePtr& texture, bool mipmapped, const UvPerPixel& rate) {
    const auto found = copies.find(texture.get());
    // A screenshot larger than the last one waits for the textures that it shows larger.
    bool isHeld = found != copies.end() && IsCurrent(found->second, texture) &&
                  !(frames == Frames::Whole && IsTooSmall(found->second, *texture));
    // Needed now, what is left of it is sent at once.
    if (!isHeld && bands.contains(texture.get())) isHeld = SendBands(texture, Clock::time_point::max());
    if (!isHeld) {
        std::optional<LoadedTexture> loaded;
        if (texture->File().empty()) {
            const auto start = Clock::now();
            loaded = ReadyTexture(texture->FullResolution(), false);
            sent.readingSeconds += Seconds(Clock::now() - start);
        } else {
            loader.Request(texture, TextureLoader::Need::Now, WantsLevels(*texture, mipmapped, rate),
                           HeldSize(*texture));
            loaded = Take(texture);
        }
        if (!loaded) {
            ++sent.late;
            if (std::ranges::find(missing, texture.get()) == missing.end()) missing.push_back(texture.get());
            return std::nullopt;
        }
        if (loaded->error) std::rethrow_exception(loaded->error);
        Send(copies[texture.get()], texture, mipmapped, *loaded);
    }

    Copy& copy = copies[texture.get()];
    glBindTexture(GL_TEXTURE_2D, copy.name);
    copy.lastFrame = frame;
    // In a window grown larger, the texture is read again, and drawn as it is until then.
    if (IsTooSmall(copy, *texture) && !bands.contains(texture.get()))
        loader.Request(texture, TextureLoader::Need::Ahead, copy.hasLevels, HeldSize(*texture));
    // A rate that is not a number reads the levels too.
    bool readsLevels = copy.isMipmapped && !(TexelsPerPixel(copy.size, rate) <= LARGEST_LEVEL_ONLY);
    if (readsLevels && !copy.hasLevels) {
        if (texture->File().empty()) {
            const auto start = Clock::now();
            glGenerateMipmap(GL_TEXTURE_2D);
            copy.hasLevels = true;
            sent.sendingSeconds += Seconds(Clock::now() - start);
        } else {
            SendLevels(texture, mipmapped);
            glBindTexture(GL_TEXTURE_2D, copy.name);
            readsLevels = copy.hasLevels;
        }
    }
    const unsigned filter = readsLevels ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR;
    if (filter != copy.minifyFilter) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, static_cast<GLint>(filter));
        copy.minifyFilter = filter;
    }
    return copy.isOpaque;
}

void TextureCache::SendLevels(const TexturePtr& texture, bool mipmapped) {
    // Until its levels are read and sent, a texture is drawn from its largest alone, so a window's frame neither waits
    // for them nor sends them all at once.
    if (!bands.contains(texture.get())) {
        loader.Request(texture, TextureLoader::Need::Now, true, HeldSize(*texture));
        std::optional<LoadedTexture> loaded = frames == Frames::Whole ? Take(texture) : loader.Take(texture);
        if (!loaded || loaded->error) return;
        StartBands(texture, mipmapped, std::move(*loaded));
        bands.at(texture.get()).replacesCopy = true;
    }
    SendBands(texture, frames == Frames::Whole ? Clock::time_point::max() : frameStart + SEND_TEXTURES);
}

std::optional<TextureAtlas::Place> TextureCache::FindOnPage(const TexturePtr& texture, bool isField) {
    const Copy& copy = copies.at(texture.get());
    if (copy.minifyFilter != GL_LINEAR || (isField && copy.size.x != copy.size.y)) return std::nullopt;
    const int largest = isField ? TextureAtlas::LARGEST_FIELD_SIDE : TextureAtlas::LARGEST_SIDE;
    return atlas.Find(copy.serial, copy.name, glm::ivec2(copy.size), largest, frame);
}

float TextureCache::Reach(const Copy& copy, const UvPerPixel& rate) const {
    // Bilinear filtering reads texels up to half a texel away, taken here as a whole one. A smaller level reads as far
    // in its own texels, and halving odd sides shifts what each one covers by up to a texel more.
    // As `Bind` decides, which for a batch's cores may come later in the frame.
    const float texels = TexelsPerPixel(copy.size, rate);
    if (!copy.isMipmapped || texels <= LARGEST_LEVEL_ONLY) return 1;
    if (!(texels < MOST_TEXELS_PER_PIXEL)) return std::numeric_limits<float>::infinity();
    const int level = std::max(0, FloorToInt(std::log2(texels) + MIPMAP_BIAS) + 1);
    return 4 * std::exp2(static_cast<float>(level));
}

Rect TextureCache::Visible(const TexturePtr& texture, const UvPerPixel& rate) const {
    const Copy& copy = copies.at(texture.get());
    if (glm::any(glm::lessThanEqual(copy.visibleMax, copy.visibleMin))) return {};
    const float reach = Reach(copy, rate);
    if (std::isinf(reach)) return {{0, 0}, {1, 1}};
    return {glm::max((Vec2(copy.visibleMin) - reach) / copy.size, Vec2(0)),
            glm::min((Vec2(copy.visibleMax) + reach) / copy.size, Vec2(1))};
}

Rect TextureCache::OpaqueCore(const TexturePtr& texture, const UvPerPixel& rate) const {
    if (!Holds(texture)) return {};
    const Copy& copy = copies.at(texture.get());
    const float reach = Reach(copy, rate);
    if (std::isinf(reach) || glm::any(glm::lessThanEqual(copy.opaqueMax, copy.opaqueMin))) return {};
    // The edges of the texture are clamped, so they read no further.
    const Vec2 size = copy.size;
    const Vec2 min = Vec2(copy.opaqueMin) + glm::mix(Vec2(reach), Vec2(0), glm::equal(copy.opaqueMin, glm::ivec2(0)));
    const Vec2 max = Vec2(copy.opaqueMax) - glm::mix(Vec2(reach), Vec2(0), glm::equal(Vec2(copy.opaqueMax), size));
    if (glm::any(glm::greaterThanEqual(min, max))) return {};
    return {min / size, max / size};
}

void TextureCache::Send(Copy& copy, const TexturePtr& texture, bool mipmapped, const LoadedTexture& loaded) {
    if (loaded.error) return;
    const auto start = Clock::now();
    if (copy.name == 0) {
        glGenTextures(1, &copy.name);
        ++sent.made;
        ++allCopies;
    }
    glBindTexture(GL_TEXTURE_2D, copy.name);
    UploadLevel(0, loaded.bitmap);
    for (int level = 1; const Bitmap& smaller : loaded.smallerLevels) UploadLevel(level++, smaller);
    Describe(copy, texture, mipmapped, loaded);
    sent.sendingSeconds += Seconds(Clock::now() - start);
}

void TextureCache::Describe(Copy& copy, const TexturePtr& texture, bool mipmapped, const LoadedTexture& loaded) {
    // The levels sent are all there are; without them, mipmaps can still be built here.
    const auto maxLevel = static_cast<GLint>(loaded.hasLevels ? loaded.smallerLevels.size() : 1000);
    SetSampling(maxLevel);
    copy.bytes = loaded.bitmap.Data().size_bytes();
    copy.size = Vec2(loaded.bitmap.Width(), loaded.bitmap.Height());
    copy.isMipmapped = mipmapped;
    copy.hasLevels = loaded.hasLevels;
    copy.isOpaque = loaded.isOpaque;
    copy.isShrunk = loaded.isShrunk;
    copy.visibleMin = loaded.visibleMin;
    copy.visibleMax = loaded.visibleMax;
    copy.opaqueMin = loaded.opaqueMin;
    copy.opaqueMax = loaded.opaqueMax;
    copy.minifyFilter = 0;
    copy.revision = texture->Revision();
    copy.original = texture;
    copy.lastFrame = frame;
    atlas.Forget(copy.serial);
    copy.serial = ++serials;
    ++sent.count;
    sent.bytes += copy.bytes;
}

void TextureCache::StartBands(const TexturePtr& texture, bool mipmapped, LoadedTexture loaded) {
    bands[texture.get()] = {
        .texture = texture, .revision = texture->Revision(), .mipmapped = mipmapped, .loaded = std::move(loaded)};
}

bool TextureCache::SendBands(const TexturePtr& texture, Clock::time_point until) {
    const auto start = Clock::now();
    Bands& sending = bands.at(texture.get());
    if (sending.revision != texture->Revision()) {
        DropBands(texture.get());
        return false;
    }
    if (sending.name == 0) {
        glGenTextures(1, &sending.name);
        ++sent.made;
        ++allCopies;
    }
    glBindTexture(GL_TEXTURE_2D, sending.name);
    const LoadedTexture& loaded = sending.loaded;
    const int levels = 1 + static_cast<int>(loaded.smallerLevels.size());
    while (sending.level < levels) {
        const Bitmap& bitmap = sending.level == 0 ? loaded.bitmap : loaded.smallerLevels[sending.level - 1];
        if (sending.row == 0) {
            glTexImage2D(GL_TEXTURE_2D, sending.level, GL_RGBA8, bitmap.Width(), bitmap.Height(), 0, GL_RGBA,
                         GL_UNSIGNED_BYTE, nullptr);
        }
        const int rows = std::min(std::max(1, BAND_PIXELS / bitmap.Width()), bitmap.Height() - sending.row);
        glTexSubImage2D(GL_TEXTURE_2D, sending.level, 0, sending.row, bitmap.Width(), rows, GL_RGBA, GL_UNSIGNED_BYTE,
                        &bitmap.At(0, sending.row));
        sending.row += rows;
        if (sending.row == bitmap.Height()) {
            ++sending.level;
            sending.row = 0;
        }
        if (sending.level < levels && Clock::now() >= until) {
            sent.sendingSeconds += Seconds(Clock::now() - start);
            return false;
        }
    }
    Copy& copy = copies[texture.get()];
    Free(copy);
    copy.name = std::exchange(sending.name, 0);
    Describe(copy, texture, sending.mipmapped, loaded);
    bands.erase(texture.get());
    sent.sendingSeconds += Seconds(Clock::now() - start);
    return true;
}

void TextureCache::DropBands(const Texture* texture) {
    const auto found = bands.find(texture);
    if (found->second.name != 0) {
        glDeleteTextures(1, &found->second.name);
        ++sent.freed;
        --allCopies;
    }
    bands.erase(found);
}

void TextureCache::DropStaleBands() {
    for (auto entry = bands.begin(); entry != bands.end();) {
        const auto next = std::next(entry);
        const TexturePtr texture = entry->second.texture.lock();
        const bool isSentWhole = texture && Holds(texture) && !entry->second.replacesCopy;
        if (!texture || texture->Revision() != entry->second.revision || isSentWhole) DropBands(entry->first);
        entry = next;
    }
}

void TextureCache::SendReadAhead() {
    const auto start = Clock::now();
    if (start > frameStart + BEGIN_SENDING_READ_AHEAD) return;
    const auto until = start + SEND_READ_AHEAD;
    // Those under way go on first.
    for (auto next = bands.begin(); next != bands.end() && Clock::now() < until;) {
        if (const TexturePtr texture = next++->second.texture.lock()) SendBands(texture, until);
    }
    while (Clock::now() < until) {
        std::optional<std::pair<TexturePtr, LoadedTexture>> read = loader.TakeReadAhead();
        if (!read) return;
        auto& [texture, loaded] = *read;
        if (bands.contains(texture.get()) || loaded.error) continue;
        // One held smaller than the window now shows it is replaced; it is drawn as it is until then.
        const bool isTooSmall = Holds(texture) && IsTooSmall(copies.at(texture.get()), *texture);
        if (Holds(texture) && !isTooSmall) continue;
        StartBands(texture, true, std::move(loaded));
        bands.at(texture.get()).replacesCopy = isTooSmall;
        SendBands(texture, until);
    }
}

void TextureCache::Free(const Copy& copy) {
    if (copy.name == 0) return;
    glDeleteTextures(1, &copy.name);
    atlas.Forget(copy.serial);
    ++sent.freed;
    --allCopies;
}

void TextureCache::Sweep() {
    std::erase_if(copies, [this](const auto& entry) {
        const Copy& copy = entry.second;
        if (copy.original.expired()) Free(copy);
        return copy.original.expired();
    });
    DropStaleBands();
    loader.DropStale();
    if (frames == Frames::Timely) SendReadAhead();
    KeepToBudget();
    missingInLastFrame = missing.size();
    missing.clear();
    cardPeak = std::max(cardPeak, CardBytes());
    ++frame;
}

std::size_t TextureCache::CopyBytes() const {
    std::size_t total = 0;
    for (const auto& [original, copy] : copies) {
        total += copy.bytes;
        for (glm::ivec2 level(copy.size); copy.hasLevels && level != glm::ivec2(1);) {
            level = glm::max(level / 2, 1);
            total += BytesOf(level);
        }
    }
    return total;
}

bool TextureCache::HoldsAll(std::span<const TexturePtr> textures) const {
    return std::ranges::all_of(textures, [this](const TexturePtr& texture) { return Holds(texture); });
}

std::size_t TextureCache::CardBytes() const {
    std::size_t total = CopyBytes() + atlas.Bytes();
    for (const auto& [original, sending] : bands) {
        if (sending.name != 0) total += sending.loaded.Bytes();
    }
    return total;
}

void TextureCache::KeepToBudget() {
    std::size_t total = 0;
    const auto bytesOf = [this](const Copy& copy) { return copy.bytes + atlas.CellBytes(copy.serial); };
    for (const auto& entry : copies) total += bytesOf(entry.second);
    while (total > Budget()) {
        const auto oldest =
            std::ranges::min_element(copies, {}, [](const auto& entry) { return entry.second.lastFrame; });
        if (oldest->second.lastFrame == frame) return;
        total -= bytesOf(oldest->second);
        Free(oldest->second);
        copies.erase(oldest);
    }
}

}  // namespace engine::opengl
