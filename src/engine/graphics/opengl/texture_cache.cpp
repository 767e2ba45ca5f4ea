#include "engine/graphics/opengl/texture_cache.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>

#include <fmt/core.h>

#include "engine/graphics/opengl/frame_checks.h"
#include "engine/graphics/opengl/gl.h"
#include "engine/graphics/screen.h"

namespace engine::opengl {
namespace {

using Clock = RealClock;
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
/// All that the graphics card holds for a cache, in a window that shows the textures at the size they are baked at.
/// About what a busy day draws, so that few textures are read twice in a day; beyond it, textures such as last
/// season's town are read again when they are next drawn.
constexpr std::size_t BUDGET_BYTES = 192 << 20;
/// The share of the card's budget that the shared pages may take, when there are as many as there may be. Small,
/// as they hold copies of textures that the card holds besides.
constexpr float PAGES_SHARE = 0.25f;
/// The art is baked at this many times its nominal size, sharp in a window of 1440 rows.
constexpr float BAKED_SCALE = 4.f / 3;
/// Textures read ahead at a time. Few, so that what they take is known before more are asked for.
constexpr std::size_t AHEAD_AT_A_TIME = 6;
/// Read ahead and waiting to be taken from the loader, or being decoded, at the most.
constexpr std::size_t AHEAD_WAITING_BYTES = 24 << 20;
/// How long into a window's frame it may wait for its textures to be read.
constexpr auto WAIT_FOR_TEXTURES = 10ms;
/// How long into a window's frame the textures that it draws may be sent.
constexpr auto SEND_TEXTURES = 14ms;
/// How long a window's frame that is past that already may still send them, so that long frames still bring them.
constexpr auto SEND_TEXTURES_LATE = 2ms;
/// How long a window's frame goes on sending from the queue once it has drawn, and how long once it is this far into
/// the frame already: a share of every frame, however late, so that what is read ahead still moves. What it sends
/// counts against the frame's bytes all the same.
constexpr auto SEND_QUEUED = 3ms;
constexpr auto LATE_FOR_SENDING_QUEUED = 20ms;
constexpr auto SEND_QUEUED_LATE = 1ms;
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

std::size_t BytesOf(glm::ivec2 size) {
    return static_cast<std::size_t>(size.x) * size.y * sizeof(Pixel);
}

/// What the levels below the largest take.
std::size_t LevelBytes(glm::ivec2 size) {
    std::size_t total = 0;
    while (size != glm::ivec2(1)) {
        size = glm::max(size / 2, 1);
        total += BytesOf(size);
    }
    return total;
}

using Residency = TextureCache::Residency;

bool IsUnderWay(Residency state) {
    return state == Residency::Queued || state == Residency::Decoding || state == Residency::Decoded ||
           state == Residency::Sending;
}

bool IsReading(Residency state) {
    return state == Residency::Queued || state == Residency::Decoding;
}

bool IsQueued(Residency state) {
    return state == Residency::Decoded || state == Residency::Sending;
}

const char* NameOf(Residency state) {
    switch (state) {
        case Residency::Queued: return "queued";
        case Residency::Decoding: return "decoding";
        case Residency::Decoded: return "decoded";
        case Residency::Sending: return "sending";
        case Residency::OnCard: return "on the card";
        case Residency::Evicted: return "evicted";
        case Residency::Unreadable: return "unreadable";
    }
    return "of no known state";
}

std::atomic<std::size_t> allCopies = 0;

/// Whether a texture made in memory has been edited, since the copy of that revision and size was sent, in a box of no
/// more than a band, as when a few glyphs are added to their page.
bool IsSmallEdit(const Texture& texture, unsigned copyName, int copyRevision, Vec2 copySize) {
    if (!texture.File().empty() || copyName == 0 || Vec2(texture.Width(), texture.Height()) != copySize) return false;
    const auto edited = texture.EditedSince(copyRevision);
    if (!edited) return false;
    const glm::ivec2 box = glm::max(edited->second - edited->first, glm::ivec2(0));
    return box.x * box.y <= BAND_PIXELS;
}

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
    for (const auto& [address, record] : records) {
        if (record.shown.name != 0) --allCopies;
        if (record.sendingName != 0) --allCopies;
    }
}

std::size_t TextureCache::AllCopies() {
    return allCopies;
}

void TextureCache::FreeAll() {
    for (auto& [address, record] : records) {
        Abandon(record, record.texture.lock());
        FreeCopy(record.shown);
    }
    records.clear();
    atlas.FreeAll();
}

void TextureCache::BeginFrame(int drawnWidth, Clock::time_point started) {
    frameStart = started;
    windowScale = static_cast<float>(drawnWidth) / Screen::SIZE.x;
    // Textures are held smaller in a smaller window, and so many of them still fit on a smaller page.
    const float pageBytes = static_cast<float>(CardBudget()) * PAGES_SHARE / TextureAtlas::MOST_PAGES;
    atlas.SetPageSide(static_cast<int>(std::sqrt(pageBytes / sizeof(Pixel))));
    // A screenshot's frame waits for and sends all that it draws.
    budget =
        frames == Frames::Whole
            ? SendBudget{Clock::time_point::max(), Clock::time_point::max(), std::numeric_limits<std::size_t>::max()}
            : SendBudget{frameStart + WAIT_FOR_TEXTURES,
                         std::max(frameStart + SEND_TEXTURES, Clock::now() + SEND_TEXTURES_LATE), SEND_BYTES};
}

bool TextureCache::IsCurrent(const Record& record, const Texture& texture) {
    return record.shown.name != 0 && record.shown.revision == texture.Revision();
}

void TextureCache::MoveTo(Record& record, Residency state) {
    auto& waiting = queue[static_cast<std::size_t>(record.need)];
    if (record.queued && !IsQueued(state)) {
        waiting.erase(*record.queued);
        record.queued.reset();
    } else if (!record.queued && IsQueued(state)) {
        record.queued = waiting.insert(waiting.end(), &record);
    }
    record.state = state;
}

void TextureCache::Hasten(Record& record, Need need) {
    if (need >= record.need) return;
    if (record.queued) {
        auto& sooner = queue[static_cast<std::size_t>(need)];
        sooner.splice(sooner.end(), queue[static_cast<std::size_t>(record.need)], *record.queued);
    }
    record.need = need;
}

const TextureCache::Record* TextureCache::Find(const TexturePtr& texture) const {
    const auto found = records.find(texture.get());
    if (found == records.end()) return nullptr;
    const std::weak_ptr<const Texture>& owner = found->second.texture;
    return owner.owner_before(texture) || texture.owner_before(owner) ? nullptr : &found->second;
}

TextureCache::Record& TextureCache::RecordOf(const TexturePtr& texture) {
    const auto [found, isNew] = records.try_emplace(texture.get());
    Record& record = found->second;
    const bool isSame = !isNew && !record.texture.owner_before(texture) && !texture.owner_before(record.texture);
    if (!isSame) {
        // The texture that it was made for is gone, and its loader's work with it.
        if (!isNew) {
            Abandon(record, nullptr);
            FreeCopy(record.shown);
        }
        record = Record{.texture = texture, .revision = texture->Revision()};
    } else if (record.revision != texture->Revision()) {
        // Edited: what is under way is for the pixels before.
        Abandon(record, texture);
    }
    return record;
}

bool TextureCache::Holds(const TexturePtr& texture) const {
    const Record* record = Find(texture);
    return record && IsCurrent(*record, *texture);
}

bool TextureCache::HoldsAll(std::span<const TexturePtr> textures) const {
    return std::ranges::all_of(textures, [this](const TexturePtr& texture) { return Holds(texture); });
}

bool TextureCache::IsDrawable(const TexturePtr& texture) const {
    return Holds(texture) || StateOf(texture) == Residency::Unreadable;
}

std::optional<TextureCache::Residency> TextureCache::StateOf(const TexturePtr& texture) const {
    const Record* record = Find(texture);
    if (!record) return std::nullopt;
    // Edited since: its present pixels have not been asked for.
    return record->revision == texture->Revision() ? record->state : Residency::Evicted;
}

std::optional<bool> TextureCache::IsOpaque(const TexturePtr& texture) const {
    if (!Holds(texture)) return std::nullopt;
    return Shown(texture).isOpaque;
}

glm::ivec2 TextureCache::HeldSize(const Texture& texture) const {
    return glm::max(glm::ivec2(glm::ceil(Vec2(texture.Width(), texture.Height()) * windowScale)), 1);
}

bool TextureCache::IsTooSmall(const Copy& copy, const Texture& texture) const {
    return copy.isShrunk && glm::any(glm::lessThan(glm::ivec2(copy.size), HeldSize(texture)));
}

std::size_t TextureCache::CardBudget() const {
    const float share = std::min(windowScale / BAKED_SCALE, 1.f);
    return static_cast<std::size_t>(static_cast<float>(BUDGET_BYTES) * share * share);
}

bool TextureCache::WantsLevels(const Texture& texture, bool mipmapped, const UvPerPixel& rate) const {
    return mipmapped && !(TexelsPerPixel(Vec2(HeldSize(texture)), rate) <= NOMINAL_PIXELS_FOR_LEVELS);
}

void TextureCache::Ask(Record& record, const TexturePtr& texture, bool mipmapped, bool withLevels, Need need) {
    const bool isFile = !texture->File().empty();
    const glm::ivec2 largest = isFile ? HeldSize(*texture) : glm::ivec2(0);
    // One held smaller than the window now shows it is read again with the levels it has.
    const bool isCurrent = IsCurrent(record, *texture);
    if (isCurrent) withLevels = withLevels || record.shown.hasLevels;
    if (!isFile) withLevels = false;
    // A frame that has a copy to draw meanwhile, an older or a smaller one, lets the loader read what is needed now
    // first.
    const bool isNow = need == Need::Drawn && !(frames == Frames::Timely && isCurrent);
    const TextureLoader::Need loaderNeed = isNow ? TextureLoader::Need::Now : TextureLoader::Need::Ahead;
    if (record.state == Residency::Unreadable) return;
    if (IsUnderWay(record.state)) {
        if ((record.withLevels || !withLevels) && record.largest == largest) {
            if (need < record.need) {
                Hasten(record, need);
                if (IsReading(record.state) && isFile) loader.Request(texture, loaderNeed, record.withLevels, largest);
            }
            return;
        }
        Abandon(record, texture);
    } else if (isCurrent && (record.shown.hasLevels || !withLevels) && !IsTooSmall(record.shown, *texture)) {
        return;
    }
    record.revision = texture->Revision();
    record.withLevels = withLevels;
    record.largest = largest;
    record.mipmapped = mipmapped;
    record.need = need;
    MoveTo(record, Residency::Queued);
    if (isFile) loader.Request(texture, loaderNeed, withLevels, largest);
}

void TextureCache::Collect(Record& record, const TexturePtr& texture, Clock::time_point waitUntil, bool mayReady) {
    if (!IsReading(record.state)) return;
    const auto start = Clock::now();
    if (texture->File().empty()) {
        if (!mayReady) return;
        const Copy& copy = record.shown;
        const auto edited = copy.name != 0 ? texture->EditedSince(copy.revision) : std::nullopt;
        const glm::ivec2 size(texture->Width(), texture->Height());
        if (edited && Vec2(size) == copy.size && (edited->first != glm::ivec2(0) || edited->second != size)) {
            const auto [min, max] = *edited;
            const Bitmap& pixels = texture->Pixels();
            Bitmap part(std::max(max.x - min.x, 0), std::max(max.y - min.y, 0));
            for (int y = 0; y < part.Height(); ++y)
                std::copy_n(&pixels.At(min.x, min.y + y), part.Width(), &part.At(0, y));
            record.loaded = ReadyTexture(std::move(part), false);
            record.patchAt = min;
        } else {
            record.loaded = ReadyTexture(texture->FullResolution(), false);
        }
        tally.readingSeconds += Seconds(Clock::now() - start);
        MoveTo(record, Residency::Decoded);
        return;
    }
    const std::optional<TextureLoader::Progress> progress = loader.ProgressOf(texture);
    if (!progress) {
        // The loader let it go, as its texture was edited meanwhile.
        Abandon(record, texture);
        return;
    }
    if (*progress == TextureLoader::Progress::Decoding) MoveTo(record, Residency::Decoding);
    if (*progress != TextureLoader::Progress::Decoded && waitUntil <= start) return;
    std::optional<LoadedTexture> loaded = loader.Take(texture, waitUntil);
    if (waitUntil > start) tally.readingSeconds += Seconds(Clock::now() - start);
    if (!loaded) return;
    if (loaded->error) {
        record.error = loaded->error;
        MoveTo(record, Residency::Unreadable);
    } else {
        record.loaded = std::move(*loaded);
        MoveTo(record, Residency::Decoded);
    }
}

void TextureCache::Abandon(Record& record, const TexturePtr& texture) {
    if (texture && IsReading(record.state)) loader.Forget(texture);
    record.loaded = {};
    record.patchAt.reset();
    record.error = nullptr;
    if (record.sendingName != 0) {
        glDeleteTextures(1, &record.sendingName);
        record.sendingName = 0;
        ++tally.freed;
        --allCopies;
    }
    record.level = record.row = 0;
    if (texture) record.revision = texture->Revision();
    MoveTo(record, texture && IsCurrent(record, *texture) ? Residency::OnCard : Residency::Evicted);
}

bool TextureCache::MaySend(Clock::time_point until) const {
    return budget.bytes > 0 && Clock::now() < until;
}

void TextureCache::SendQueued(Need upTo, Clock::time_point until) {
    for (std::size_t need = 0; need <= static_cast<std::size_t>(upTo); ++need) {
        for (auto next = queue[need].begin(); next != queue[need].end();) {
            if (!MaySend(until)) return;
            // Taken on first: sent whole, the record leaves the queue.
            Record& record = **next++;
            if (record.need == Need::Drawn && record.wantedFrame != frame) continue;
            if (const TexturePtr texture = record.texture.lock()) Send(record, *texture, until);
        }
    }
}

bool TextureCache::Send(Record& record, const Texture& texture, Clock::time_point until) {
    const auto start = Clock::now();
    const LoadedTexture& loaded = record.loaded;
    const int levels = 1 + static_cast<int>(loaded.smallerLevels.size());
    // A part edited goes into the copy that frames draw; anything else into a copy of its own, which replaces that.
    const glm::ivec2 at = record.patchAt.value_or(glm::ivec2(0));
    bool isBound = false;
    while (record.level < levels) {
        const Bitmap& bitmap = record.level == 0 ? loaded.bitmap : loaded.smallerLevels[record.level - 1];
        const int rows = std::min(std::max(1, BAND_PIXELS / std::max(bitmap.Width(), 1)), bitmap.Height() - record.row);
        const std::size_t bytes = static_cast<std::size_t>(rows) * bitmap.Width() * sizeof(Pixel);
        if (!MaySend(until) || bytes > budget.bytes) break;
        if (record.state != Residency::Sending) {
            if (!record.patchAt) {
                glGenTextures(1, &record.sendingName);
                ++tally.made;
                ++allCopies;
            }
            MoveTo(record, Residency::Sending);
        }
        if (!isBound) glBindTexture(GL_TEXTURE_2D, record.patchAt ? record.shown.name : record.sendingName);
        isBound = true;
        if (record.row == 0 && !record.patchAt) {
            glTexImage2D(GL_TEXTURE_2D, record.level, GL_RGBA8, bitmap.Width(), bitmap.Height(), 0, GL_RGBA,
                         GL_UNSIGNED_BYTE, nullptr);
        }
        if (rows > 0) {
            glTexSubImage2D(GL_TEXTURE_2D, record.level, at.x, at.y + record.row, bitmap.Width(), rows, GL_RGBA,
                            GL_UNSIGNED_BYTE, &bitmap.At(0, record.row));
        }
        if (budget.bytes != std::numeric_limits<std::size_t>::max()) budget.bytes -= bytes;
        sentThisFrame += bytes;
        record.row += rows;
        if (record.row >= bitmap.Height()) {
            ++record.level;
            record.row = 0;
        }
    }
    const bool isSent = record.level == levels;
    if (isSent && record.patchAt) {
        DescribePatch(record, texture);
    } else if (isSent) {
        FreeCopy(record.shown);
        record.shown.name = std::exchange(record.sendingName, 0);
        Describe(record, texture);
    }
    tally.sendingSeconds += Seconds(Clock::now() - start);
    return isSent;
}

void TextureCache::Describe(Record& record, const Texture& texture) {
    const LoadedTexture& loaded = record.loaded;
    Copy& copy = record.shown;
    // The levels sent are all there are; without them, mipmaps can still be built here.
    const auto maxLevel = static_cast<GLint>(loaded.hasLevels ? loaded.smallerLevels.size() : 1000);
    SetSampling(maxLevel);
    copy.revision = record.revision;
    copy.bytes = loaded.Bytes();
    copy.size = Vec2(loaded.bitmap.Width(), loaded.bitmap.Height());
    copy.isMipmapped = record.mipmapped;
    copy.hasLevels = loaded.hasLevels;
    copy.isOpaque = loaded.isOpaque;
    copy.isShrunk = loaded.isShrunk;
    copy.visibleMin = loaded.visibleMin;
    copy.visibleMax = loaded.visibleMax;
    copy.opaqueMin = loaded.opaqueMin;
    copy.opaqueMax = loaded.opaqueMax;
    copy.minifyFilter = 0;
    copy.serial = ++serials;
    ++tally.count;
    tally.bytes += loaded.bitmap.Data().size_bytes();
    record.loaded = {};
    record.level = record.row = 0;
    record.drawnFrame = std::max(record.drawnFrame, frame);
    MoveTo(record, copy.revision == texture.Revision() ? Residency::OnCard : Residency::Evicted);
}

void TextureCache::DescribePatch(Record& record, const Texture& texture) {
    const LoadedTexture& loaded = record.loaded;
    Copy& copy = record.shown;
    const glm::ivec2 min = *record.patchAt;
    const glm::ivec2 max = min + glm::ivec2(loaded.bitmap.Width(), loaded.bitmap.Height());
    if (copy.hasLevels) glGenerateMipmap(GL_TEXTURE_2D);
    copy.revision = record.revision;
    copy.isOpaque = copy.isOpaque && loaded.isOpaque;
    // What the part shows widens what is not clear. Where it lies over the opaque box, the box is given up, unless the
    // part is all opaque.
    if (glm::all(glm::lessThan(loaded.visibleMin, loaded.visibleMax))) {
        const bool wasClear = glm::any(glm::lessThanEqual(copy.visibleMax, copy.visibleMin));
        copy.visibleMin = wasClear ? min + loaded.visibleMin : glm::min(copy.visibleMin, min + loaded.visibleMin);
        copy.visibleMax = wasClear ? min + loaded.visibleMax : glm::max(copy.visibleMax, min + loaded.visibleMax);
    }
    const bool overlapsCore =
        glm::all(glm::lessThan(copy.opaqueMin, max)) && glm::all(glm::lessThan(min, copy.opaqueMax));
    if (overlapsCore && !loaded.isOpaque) copy.opaqueMin = copy.opaqueMax = glm::ivec2(0);
    // Its texels on the shared pages are stale.
    atlas.Forget(copy.serial);
    copy.serial = ++serials;
    ++tally.count;
    tally.bytes += loaded.bitmap.Data().size_bytes();
    record.loaded = {};
    record.patchAt.reset();
    record.level = record.row = 0;
    record.drawnFrame = std::max(record.drawnFrame, frame);
    MoveTo(record, copy.revision == texture.Revision() ? Residency::OnCard : Residency::Evicted);
}

void TextureCache::Prepare(const TexturePtr& texture, bool mipmapped, const UvPerPixel& rate) {
    Record& record = RecordOf(texture);
    record.wantedFrame = record.drawnFrame = frame;
    if (IsCurrent(record, *texture) && !IsUnderWay(record.state)) return;
    Ask(record, texture, mipmapped, WantsLevels(*texture, mipmapped, rate), Need::Drawn);
    // So small an edit costs too little to leave for a later frame, which would hold this one: it is readied and sent
    // whatever the frame's time.
    const Copy& copy = record.shown;
    const bool isSmall = IsSmallEdit(*texture, copy.name, copy.revision, copy.size);
    Collect(record, texture, {}, isSmall || MaySend(budget.until));
    if (isSmall && record.state == Residency::Decoded) Send(record, *texture, Clock::time_point::max());
}

void TextureCache::SendDrawn() {
    SendQueued(Need::Drawn, budget.until);
}

void TextureCache::LoadAhead(std::span<const TexturePtr> textures, Need need) {
    if (frames == Frames::Whole) return;
    // Only those being read take a place: one read waits in the queue to be sent, and one that cannot be read is done.
    auto count = static_cast<std::size_t>(std::ranges::count_if(
        records, [](const auto& entry) { return entry.second.need != Need::Drawn && IsReading(entry.second.state); }));
    // Those read ahead for later may fill three quarters of the budget, so that they do not push out those in use.
    // They are asked for nearest first, and a day's areas in view and beside it take more than half of it. What is one
    // step away may fill it all, pushing out the longest unseen.
    const std::size_t room = need == Need::StepAway ? CardBudget() : CardBudget() / 4 * 3;
    if (count >= AHEAD_AT_A_TIME || CardBytes() + PendingBytes() >= room) return;
    for (const TexturePtr& texture : textures) {
        if (count >= AHEAD_AT_A_TIME) return;
        if (texture->File().empty()) continue;
        if (const Record* known = Find(texture);
            known && known->revision == texture->Revision() &&
            (IsCurrent(*known, *texture) || IsUnderWay(known->state) || known->state == Residency::Unreadable)) {
            Hasten(RecordOf(texture), need);
            continue;
        }
        // Drawn at its nominal size, a texture is drawn at the size it is held at and needs no mipmaps.
        const Vec2 heldPixels(HeldSize(*texture));
        const UvPerPixel nominal{Vec2(1 / heldPixels.x, 0), Vec2(0, 1 / heldPixels.y)};
        Ask(RecordOf(texture), texture, true, WantsLevels(*texture, true, nominal), need);
        ++count;
    }
}

std::optional<bool> TextureCache::Bind(const TexturePtr& texture, bool mipmapped, const UvPerPixel& rate) {
    Record& record = RecordOf(texture);
    record.wantedFrame = record.drawnFrame = frame;
    // A screenshot larger than the last one waits for the textures that it shows larger.
    const bool isHeld = IsCurrent(record, *texture) && !(frames == Frames::Whole && IsTooSmall(record.shown, *texture));
    if (!isHeld) {
        const bool mayWait = MaySend(budget.until);
        Ask(record, texture, mipmapped, WantsLevels(*texture, mipmapped, rate), Need::Drawn);
        Collect(record, texture, mayWait ? budget.waitUntil : Clock::time_point{}, mayWait);
        if (record.state == Residency::Unreadable) {
            const std::exception_ptr error = record.error;
            Abandon(record, texture);
            std::rethrow_exception(error);
        }
        SendDrawn();
    }
    // A texture edited since it was sent is drawn as it was until its new pixels are there.
    if (record.shown.name == 0) {
        ++tally.late;
        if (std::ranges::find(missing, texture.get()) == missing.end()) missing.push_back(texture.get());
        return std::nullopt;
    }

    Copy& copy = record.shown;
    glBindTexture(GL_TEXTURE_2D, copy.name);
    // In a window grown larger, the texture is read again, and drawn as it is until then.
    if (IsTooSmall(copy, *texture)) Ask(record, texture, mipmapped, copy.hasLevels, Need::Drawn);
    // A rate that is not a number reads the levels too.
    bool readsLevels = copy.isMipmapped && !(TexelsPerPixel(copy.size, rate) <= LARGEST_LEVEL_ONLY);
    if (readsLevels && !copy.hasLevels) {
        if (texture->File().empty()) {
            const auto start = Clock::now();
            glGenerateMipmap(GL_TEXTURE_2D);
            copy.hasLevels = true;
            copy.bytes += LevelBytes(glm::ivec2(copy.size));
            tally.sendingSeconds += Seconds(Clock::now() - start);
        } else {
            // Until its levels are read and sent, a texture is drawn from its largest alone, so a window's frame
            // neither waits for them nor sends them beyond its budget.
            Ask(record, texture, mipmapped, true, Need::Drawn);
            Collect(record, texture, frames == Frames::Whole ? budget.waitUntil : Clock::time_point{}, false);
            SendDrawn();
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

std::optional<TextureAtlas::Place> TextureCache::FindOnPage(const TexturePtr& texture, bool isField) {
    const Copy& copy = Shown(texture);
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
    const Copy& copy = Shown(texture);
    if (glm::any(glm::lessThanEqual(copy.visibleMax, copy.visibleMin))) return {};
    const float reach = Reach(copy, rate);
    if (std::isinf(reach)) return {{0, 0}, {1, 1}};
    return {glm::max((Vec2(copy.visibleMin) - reach) / copy.size, Vec2(0)),
            glm::min((Vec2(copy.visibleMax) + reach) / copy.size, Vec2(1))};
}

Rect TextureCache::OpaqueCore(const TexturePtr& texture, const UvPerPixel& rate) const {
    if (!Holds(texture)) return {};
    const Copy& copy = Shown(texture);
    const float reach = Reach(copy, rate);
    if (std::isinf(reach) || glm::any(glm::lessThanEqual(copy.opaqueMax, copy.opaqueMin))) return {};
    // The edges of the texture are clamped, so they read no further.
    const Vec2 size = copy.size;
    const Vec2 min = Vec2(copy.opaqueMin) + glm::mix(Vec2(reach), Vec2(0), glm::equal(copy.opaqueMin, glm::ivec2(0)));
    const Vec2 max = Vec2(copy.opaqueMax) - glm::mix(Vec2(reach), Vec2(0), glm::equal(Vec2(copy.opaqueMax), size));
    if (glm::any(glm::greaterThanEqual(min, max))) return {};
    return {min / size, max / size};
}

void TextureCache::FreeCopy(Copy& copy) {
    if (copy.name == 0) return;
    glDeleteTextures(1, &copy.name);
    atlas.Forget(copy.serial);
    ++tally.freed;
    --allCopies;
    copy = Copy{};
}

void TextureCache::Sweep() {
    for (auto entry = records.begin(); entry != records.end();) {
        Record& record = entry->second;
        const TexturePtr texture = record.texture.lock();
        if (!texture) {
            Abandon(record, nullptr);
            FreeCopy(record.shown);
            entry = records.erase(entry);
            continue;
        }
        if (IsUnderWay(record.state) && record.revision != texture->Revision()) Abandon(record, texture);
        // Asked for by a frame that then did not draw it, as it was hidden after all, or by a scene that is gone: what
        // was begun for it is let go.
        if (IsUnderWay(record.state) && record.need == Need::Drawn && record.wantedFrame + 1 < frame)
            Abandon(record, texture);
        Collect(record, texture, {}, false);
        ++entry;
    }
    loader.DropStale();
    if (frames == Frames::Timely) {
        const auto now = Clock::now();
        SendQueued(Need::Later, now + (now > frameStart + LATE_FOR_SENDING_QUEUED ? SEND_QUEUED_LATE : SEND_QUEUED));
    }
    KeepToBudget();
    if (AreFramesChecked()) CheckRecords();
    missingInLastFrame = missing.size();
    missing.clear();
    tally.mostInAFrame = std::max(tally.mostInAFrame, std::exchange(sentThisFrame, 0));
    cardPeak = std::max(cardPeak, CardBytes());
    ++frame;
}

std::size_t TextureCache::CopyCount() const {
    return static_cast<std::size_t>(
        std::ranges::count_if(records, [](const auto& entry) { return entry.second.shown.name != 0; }));
}

std::size_t TextureCache::CopyBytes() const {
    std::size_t total = 0;
    for (const auto& [address, record] : records) total += record.shown.bytes;
    return total;
}

std::size_t TextureCache::CardBytes() const {
    std::size_t total = CopyBytes() + atlas.Bytes();
    for (const auto& [address, record] : records) {
        if (record.sendingName != 0) total += record.loaded.Bytes();
    }
    return total;
}

std::size_t TextureCache::PendingBytes() const {
    std::size_t total = 0;
    for (const auto& [address, record] : records) {
        if (IsReading(record.state)) {
            total += BytesOf(record.largest) + (record.withLevels ? LevelBytes(record.largest) : 0);
        } else if (IsUnderWay(record.state)) {
            total += record.loaded.Bytes();
        }
    }
    return total;
}

void TextureCache::KeepToBudget() {
    std::size_t total = CardBytes();
    while (total > CardBudget()) {
        Record* oldest = nullptr;
        for (auto& [address, record] : records) {
            if (record.shown.name != 0 && record.drawnFrame < frame && record.wantedFrame < frame &&
                (!oldest || record.drawnFrame < oldest->drawnFrame))
                oldest = &record;
        }
        const std::optional<std::uint64_t> oldestPage = atlas.OldestPageFrame();
        if (oldest && (!oldestPage || oldest->drawnFrame <= *oldestPage)) {
            total -= oldest->shown.bytes;
            FreeCopy(oldest->shown);
            // An edit that was to go into the copy goes with it: the texture is sent whole when it is next drawn.
            if (oldest->patchAt) Abandon(*oldest, oldest->texture.lock());
            if (!IsUnderWay(oldest->state)) MoveTo(*oldest, Residency::Evicted);
        } else if (atlas.FreeOldestPage(frame)) {
            total = CardBytes();
        } else {
            return;
        }
    }
}

void TextureCache::CheckRecords() const {
    std::array<std::size_t, 3> queued{};
    for (const auto& [address, record] : records) {
        const TexturePtr texture = record.texture.lock();
        if (!texture) continue;
        const Residency state = record.state;
        const auto fault = [&](std::string_view what) {
            const std::string name = texture->File().empty() ? fmt::format("a texture made in memory, {} by {}",
                                                                           texture->Width(), texture->Height())
                                                             : texture->File();
            ReportFault(fmt::format("The texture cache holds {} as {}, but {}", name, NameOf(state), what));
        };
        const bool holdsPixels = !record.loaded.bitmap.Data().empty() || !record.loaded.smallerLevels.empty();
        if (record.queued.has_value() != IsQueued(state))
            fault(record.queued ? "it waits in the queue to be sent" : "it is missing from the queue to be sent");
        if (record.queued) {
            if (**record.queued != &record) fault("its place in the queue is another's");
            ++queued[static_cast<std::size_t>(record.need)];
        }
        if (holdsPixels && !IsQueued(state)) fault("it holds decoded pixels");
        if (record.patchAt && !IsQueued(state)) fault("it holds an edit to send");
        if (record.patchAt && record.shown.name == 0) fault("the copy that its edit goes into is gone");
        if (record.patchAt && record.shown.name != 0 && record.shown.size != Vec2(texture->Width(), texture->Height()))
            fault("its edit is for a copy of another size");
        if ((record.sendingName != 0) != (state == Residency::Sending && !record.patchAt))
            fault(record.sendingName != 0 ? "it has a copy being filled" : "it has no copy to fill");
        if ((record.level != 0 || record.row != 0) && state != Residency::Sending)
            fault("it is part of the way through sending");
        if (static_cast<bool>(record.error) != (state == Residency::Unreadable))
            fault(record.error ? "it holds an error" : "it holds no error");
        if (state == Residency::OnCard && (record.shown.name == 0 || record.shown.revision != record.revision))
            fault("the card holds no copy of those pixels");
        if (state == Residency::Evicted && record.revision == texture->Revision() && IsCurrent(record, *texture))
            fault("the card holds a copy of them");
    }
    for (std::size_t need = 0; need < queue.size(); ++need) {
        if (queue[need].size() != queued[need]) {
            ReportFault(fmt::format("The texture cache's queue of need {} holds {} records, but {} say they are in it",
                                    need, queue[need].size(), queued[need]));
        }
    }
}

}  // namespace engine::opengl
