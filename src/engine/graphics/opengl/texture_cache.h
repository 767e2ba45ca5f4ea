#pragma once

#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/base/math.h"
#include "engine/graphics/opengl/texture_atlas.h"
#include "engine/graphics/texture.h"
#include "engine/graphics/texture_loader.h"
#include "engine/time/real_clock.h"

namespace engine::opengl {

/// How fast a batch's texture coordinates change from one pixel to the next, at the most: the absolute changes of u and
/// of v along the window's x, and along its y.
struct UvPerPixel {
    Vec2 alongX{0};
    Vec2 alongY{0};
};

/// Sets how the bound texture is sampled, as for every copy: its levels up to `maxLevel`, leaning to the larger, and
/// its edges clamped.
void SetSampling(int maxLevel);

/// The graphics card's copies of textures: premultiplied, so that edges have no dark fringe, and with mipmaps once a
/// texture is drawn small enough for them to be read. Baked textures are read from their files, and their mipmaps
/// made, on the loader's threads.
///
/// The cache keeps one record for each texture that it has been asked for, and the record alone says where the texture
/// stands: queued for reading, being decoded, decoded, being sent, on the card, or evicted. Every send, of what a frame
/// draws, what it asks for ahead of need, or levels added to a copy, goes through one queue a band of rows at a time,
/// and a window's frame sends no more than `SEND_BYTES` in all: what it draws until 14 ms into it, and then what is
/// read ahead for 3 ms more, unless the frame is long already. A frame late already still sends for 2 ms, so that a run
/// of long frames still brings its textures. A screenshot's frame sends all that it draws. All that
/// the card holds for the cache, copies with their mipmaps, shared pages, and copies being sent, counts against one
/// budget, beyond which the longest unseen go.
class TextureCache {
public:
    /// Whether a frame waits for every texture that it draws. A window's frame need not: it waits a little, sends what
    /// its budget allows, and leaves out the rest, which shows a few frames later. A screenshot's does.
    enum class Frames { Whole, Timely };

    /// Where a texture stands. The card may still hold an older copy, or one without mipmaps, while a newer one is on
    /// its way.
    enum class Residency { Queued, Decoding, Decoded, Sending, OnCard, Evicted };

    /// What has been sent to the graphics card so far, for measuring.
    struct Uploads {
        std::size_t count = 0;
        std::size_t bytes = 0;         ///< Of the largest levels.
        double readingSeconds = 0;     ///< Waiting for textures to be read, or reading them on the frame's thread.
        double sendingSeconds = 0;     ///< Sending them and building the mipmaps.
        std::size_t made = 0;          ///< Copies made on the graphics card.
        std::size_t freed = 0;         ///< And freed again, with their textures or beyond the budget.
        std::size_t late = 0;          ///< Times a texture was left out of a frame, not yet read or sent.
        std::size_t mostInAFrame = 0;  ///< The most bytes sent in one frame, every level and band included.
    };

    /// The most that a window's frame sends, in bytes.
    static constexpr std::size_t SEND_BYTES = 16 << 20;

    explicit TextureCache(Frames frames);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    /// Starts a frame drawn into a window of that width, which began at `started`: its time for waiting and sending
    /// is counted from then, as what went before, simulating it, took from the same frame.
    void BeginFrame(int windowWidth, RealClock::time_point started = RealClock::now());
    /// Asks for a texture that the frame shows, so that its texture is read beside the others.
    void Prepare(const TexturePtr& texture, bool mipmapped, const UvPerPixel& rate);
    /// Asks for textures that may soon be drawn, to be read and sent in the frames before, as far as the budget goes.
    void LoadAhead(std::span<const TexturePtr> textures);
    /// Sends a texture of the frame if it is read and the frame's budget allows, without waiting. Returns whether the
    /// graphics card holds it. One held is kept beyond the budget as one drawn in this frame is.
    bool SendIfRead(const TexturePtr& texture, bool mipmapped, const UvPerPixel& rate);
    /// Binds a texture to the active unit, sending it first, as the frame's budget allows, if it is new or has
    /// changed. A mipmapped texture that is drawn too large for its smaller levels to be read samples only the largest,
    /// which gives the same pixels sooner. Returns whether every one of its texels is opaque, or nothing when it is not
    /// ready in time.
    std::optional<bool> Bind(const TexturePtr& texture, bool mipmapped, const UvPerPixel& rate);
    /// The texture's name on the graphics card, once it is bound in this frame.
    unsigned Name(const TexturePtr& texture) const { return Shown(texture).name; }
    /// Where a texture just bound lies on a shared page, put there now if need be, when as bound it reads only its
    /// largest level and is small enough to share one. A distance field may be larger, but must be square, as its
    /// slope is measured along one side.
    std::optional<TextureAtlas::Place> FindOnPage(const TexturePtr& texture, bool isField);
    /// The part of a texture just bound, in its coordinates, outside which it is read as wholly clear when drawn at
    /// that rate. Its smaller levels, if they are read, reach further.
    Rect Visible(const TexturePtr& texture, const UvPerPixel& rate) const;
    /// A part of a texture, in its coordinates, where it is read as opaque when drawn at that rate. Empty when there is
    /// none, or the graphics card does not yet hold its present pixels.
    Rect OpaqueCore(const TexturePtr& texture, const UvPerPixel& rate) const;
    /// Ends a frame. Lets go of what the frame did not ask for after all, sends what is decoded as the frame's budget
    /// allows, and frees the copies of textures that no longer exist and, beyond the budget, the longest unseen.
    void Sweep();

    std::size_t CopyCount() const;
    /// The copies that all caches hold. Those of a cache go with it, and with the graphics context that it draws in.
    static std::size_t AllCopies();
    /// Frees every copy, in the current graphics context, which must be the one that they were made in.
    void FreeAll();
    /// Whether the texture's present pixels are on the graphics card, so that binding it sends nothing.
    bool Holds(const TexturePtr& texture) const;
    /// Whether the graphics card holds the present pixels of every one of them, asking for none.
    bool HoldsAll(std::span<const TexturePtr> textures) const;
    /// Where the texture stands; nothing when it has not been asked for.
    std::optional<Residency> StateOf(const TexturePtr& texture) const;
    /// Whether every texel of the texture is opaque, once the graphics card holds its present pixels.
    std::optional<bool> IsOpaque(const TexturePtr& texture) const;
    /// The textures that the frame drawn last left out, as they were not on the graphics card in time, each counted
    /// once.
    std::size_t MissingInLastFrame() const { return missingInLastFrame; }
    const Uploads& Sent() const { return sent; }
    /// Read, or being read, and not yet on the graphics card, mipmaps included.
    std::size_t PendingBytes() const;
    /// What the copies take in the graphics card's memory, mipmaps included. The shared pages take `Atlas().Bytes()`
    /// besides.
    std::size_t CopyBytes() const;
    /// All that the graphics card holds for this cache: the copies with their mipmaps, the shared pages, and the
    /// copies being sent a band at a time.
    std::size_t CardBytes() const;
    /// The most that `CardBytes` has been at the end of a frame.
    std::size_t CardPeakBytes() const { return cardPeak; }
    /// What `CardBytes` is kept to, for the window's present width: less for a window that shows the textures smaller
    /// than they are baked.
    std::size_t CardBudget() const;
    const TextureAtlas& Atlas() const { return atlas; }

private:
    using Clock = RealClock;

    /// A copy on the graphics card, and what it holds.
    struct Copy {
        unsigned name = 0;
        int revision = -1;
        std::size_t bytes = 0;  ///< With its levels.
        Vec2 size{0};           ///< In texels.
        bool isMipmapped = false;
        bool hasLevels = false;  ///< Whether the mipmaps are there.
        bool isOpaque = false;
        bool isShrunk = false;     ///< From a file with more texels.
        glm::ivec2 visibleMin{0};  ///< The box of the texels that are not clear.
        glm::ivec2 visibleMax{0};
        glm::ivec2 opaqueMin{0};  ///< A box of texels that are all opaque.
        glm::ivec2 opaqueMax{0};
        unsigned minifyFilter = 0;  ///< As last set; 0 before that.
        std::uint64_t serial = 0;   ///< Names its texels on the shared pages; changes whenever they are sent again.
    };

    /// Everything about one texture. Records are keyed by the texture's address, which is safe because each is checked
    /// against the texture that it was made for, by its owner, whenever it is found: a texture made at the address of
    /// one destroyed finds a stale record, which is then begun anew.
    struct Record {
        std::weak_ptr<const Texture> texture;
        Residency state = Residency::Evicted;
        /// What the texture is being read, decoded or sent with, from `Queued` until it is on the card.
        int revision = 0;
        bool withLevels = false;
        glm::ivec2 largest{0};
        bool isAhead = false;      ///< Asked for only ahead of need.
        bool mipmapped = false;    ///< As drawn.
        LoadedTexture loaded;      ///< Once decoded, until sent.
        unsigned sendingName = 0;  ///< The copy being filled, a band at a time, until it replaces `shown`.
        int level = 0;             ///< The next band's.
        int row = 0;
        Copy shown;                     ///< What the card holds and frames draw.
        std::uint64_t drawnFrame = 0;   ///< Drawn, or about to be, last.
        std::uint64_t wantedFrame = 0;  ///< Asked for by a frame last.
    };

    /// What a frame may still wait for and send.
    struct SendBudget {
        Clock::time_point waitUntil;  ///< For the textures that it draws to be read.
        Clock::time_point until;      ///< For sending them.
        std::size_t bytes = 0;
    };

    /// The texture's record, begun anew when it is stale: made for another texture at the same address, or for
    /// pixels that have been edited since. A copy of the pixels before is kept for drawing until the new one is sent.
    Record& RecordOf(const TexturePtr& texture);
    const Record* Find(const TexturePtr& texture) const;
    const Copy& Shown(const TexturePtr& texture) const { return Find(texture)->shown; }
    static bool IsCurrent(const Record& record, const Texture& texture);
    /// The most texels that a baked texture is held at: its nominal size at the window's scale, so that a window no
    /// larger than the frame holds no more than it can show. Its file may have fewer.
    glm::ivec2 HeldSize(const Texture& texture) const;
    /// Whether a copy was shrunk to fit a smaller window than this one.
    bool IsTooSmall(const Copy& copy, const Texture& texture) const;
    /// How far, in texels, filtering reads from where a copy is sampled at that rate. Infinite when that is not known.
    float Reach(const Copy& copy, const UvPerPixel& rate) const;
    /// Whether the texture is likely to be drawn small enough for its mipmaps to be read.
    bool WantsLevels(const Texture& texture, bool mipmapped, const UvPerPixel& rate) const;
    /// Asks for the texture's pixels as the frame needs them, unless they are on the card or on their way.
    void Ask(Record& record, const TexturePtr& texture, bool mipmapped, bool withLevels, TextureLoader::Need need);
    /// Moves a record whose texture the loader has read on to `Decoded`, waiting until the deadline at the most.
    void Collect(Record& record, const TexturePtr& texture, Clock::time_point deadline);
    /// Readies a texture with no file, on this thread.
    void Decode(Record& record, const TexturePtr& texture);
    /// Lets go of what is on its way for a record: the loader's work, the pixels decoded, the copy being filled.
    void Abandon(Record& record, const TexturePtr& texture);
    /// Whether a frame may send more before `until`: a window's, while it has bytes left to send.
    bool MaySend(Clock::time_point until) const;
    /// Sends the record's bands, as the frame's budget allows and until `until`. Returns whether they are all sent.
    bool Send(Record& record, const Texture& texture, Clock::time_point until);
    /// Sets how the copy just sent is sampled, and records what it holds.
    void Describe(Record& record, const Texture& texture);
    /// Waits for, reads and sends a texture as the frame's kind allows. Returns whether its present pixels are on the
    /// card.
    bool Advance(Record& record, const TexturePtr& texture, bool mipmapped, bool withLevels, bool mayWait);
    /// Sends what is decoded and not yet sent, what the frame drew first, as the rest of the frame's budget allows.
    void DrainQueue();
    void FreeCopy(Copy& copy);
    void KeepToBudget();

    Frames frames;
    TextureLoader loader;
    std::unordered_map<const Texture*, Record> records;
    std::uint64_t frame = 1;
    Clock::time_point frameStart;
    SendBudget budget;
    float windowScale = 1;  ///< The window's width over the frame's.
    Uploads sent;
    TextureAtlas atlas;
    std::uint64_t serials = 0;
    std::vector<const Texture*> missing;  ///< In this frame so far.
    std::size_t missingInLastFrame = 0;
    std::size_t sentThisFrame = 0;
    std::size_t cardPeak = 0;
};

}  // namespace engine::opengl
