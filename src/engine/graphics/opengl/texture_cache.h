#pragma once

#include <array>
#include <exception>
#include <list>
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
/// made, on the loader's threads. A texture made in memory and edited since it was sent is sent again only where it
/// changed, into the copy that the card holds.
///
/// The cache keeps one record for each texture that it has been asked for, and the record's state says where the
/// texture's present pixels stand; `MoveTo` alone changes it. What is decoded waits in one queue, kept from frame to
/// frame, in order of need: what the frame draws, then what the view one step away shows, then what is read ahead of
/// that; each in the order that it was decoded. Every send, of a texture new or edited or of levels added to a copy,
/// is taken from it, a band of rows at a time. A window's frame sends no more than `SEND_BYTES` in all: what it draws
/// until 14 ms into it, or for 2 ms when it is late already, and an edit of no more than a band to a texture made in
/// memory whatever its time; and then, once it has drawn, the rest of the queue for 3 ms more, or for 1 ms once it is
/// 20 ms into the frame, so that textures read ahead move however late the frames come.
/// A screenshot's frame sends all that it draws. All that the card holds for the cache, copies with their mipmaps,
/// shared pages, and copies being sent, counts against one budget, beyond which the longest unseen go.
class TextureCache {
public:
    /// Whether a frame waits for every texture that it draws. A window's frame need not: it waits a little, sends what
    /// its budget allows, and leaves out the rest, which shows a few frames later. A screenshot's does.
    enum class Frames { Whole, Timely };

    /// Where a texture's present pixels stand. The card may still hold an older copy, or one without mipmaps, while
    /// they are on their way. `Evicted` is neither on the card nor on the way: never sent, let go, or edited since it
    /// was sent and not asked for again. `Unreadable` is a file that could not be read, whose error the next frame to
    /// draw it reports.
    enum class Residency { Queued, Decoding, Decoded, Sending, OnCard, Evicted, Unreadable };

    /// How soon a texture asked for is needed, which orders its reading and its sending: what the frame draws, what a
    /// view one step away, a press of a button, shows, and what may be drawn later.
    enum class Need { Drawn, StepAway, Later };

    /// What the cache has read and sent so far, for measuring.
    struct Tally {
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
    /// Asks for a texture that the frame draws, so that it is read beside the others, and takes it from the loader if
    /// it is read, without waiting. A texture made in memory is readied here, in the frame's time for sending. Until
    /// the frame ends, it is kept beyond the budget.
    void Prepare(const TexturePtr& texture, bool mipmapped, const UvPerPixel& rate);
    /// Sends what the frame draws and is read, in order, as the frame's budget allows, without waiting.
    void SendDrawn();
    /// Asks for textures that may soon be drawn, to be read and sent in the frames before, as far as the budget goes.
    void LoadAhead(std::span<const TexturePtr> textures, Need need = Need::Later);
    /// Binds a texture to the active unit, sending it first, as the frame's budget allows, if it is new or has
    /// changed. A mipmapped texture that is drawn too large for its smaller levels to be read samples only the largest,
    /// which gives the same pixels sooner. Returns whether every one of its texels is opaque, or nothing when it is not
    /// ready in time. A file that cannot be read throws its error.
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
    /// Ends a frame. Lets go of what the frame did not ask for after all, takes what the loader has read, sends from
    /// the queue as the frame's budget allows, and frees the copies of textures that no longer exist and, beyond the
    /// budget, the longest unseen.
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
    /// Whether a frame may draw it: the graphics card holds its present pixels, or it cannot be read, which binding
    /// reports.
    bool IsDrawable(const TexturePtr& texture) const;
    /// Where the texture's present pixels stand; nothing when it has not been asked for.
    std::optional<Residency> StateOf(const TexturePtr& texture) const;
    /// Whether every texel of the texture is opaque, once the graphics card holds its present pixels.
    std::optional<bool> IsOpaque(const TexturePtr& texture) const;
    /// The textures that the frame drawn last left out, as they were not on the graphics card in time, each counted
    /// once.
    std::size_t MissingInLastFrame() const { return missingInLastFrame; }
    const Tally& Tallied() const { return tally; }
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
        /// Of the pixels that `state` speaks of, and what they are being read, decoded or sent with.
        int revision = 0;
        Need need = Need::Later;
        bool withLevels = false;
        glm::ivec2 largest{0};
        bool mipmapped = false;  ///< As drawn.
        LoadedTexture loaded;    ///< While `Decoded` or `Sending`.
        /// Where `loaded` goes in the copy on the card, when it is only the part of a texture made in memory that was
        /// edited since the copy was sent.
        std::optional<glm::ivec2> patchAt;
        std::exception_ptr error;                            ///< While `Unreadable`.
        std::optional<std::list<Record*>::iterator> queued;  ///< Its place in the queue of its need.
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

    /// The texture's record, begun anew when it is stale: made for another texture at the same address. What is under
    /// way for pixels that have been edited since is let go; a copy of the pixels before is kept for drawing until the
    /// new one is sent.
    Record& RecordOf(const TexturePtr& texture);
    const Record* Find(const TexturePtr& texture) const;
    const Copy& Shown(const TexturePtr& texture) const { return Find(texture)->shown; }
    /// Whether the card's copy holds the texture's present pixels, whatever else is under way for it.
    static bool IsCurrent(const Record& record, const Texture& texture);
    /// Changes the record's state, and with it its place in the queue: it waits there while it is decoded or being
    /// sent.
    void MoveTo(Record& record, Residency state);
    /// Moves a record on to a sooner need, and in the queue to the end of that need's.
    void Hasten(Record& record, Need need);
    /// The most texels that a baked texture is held at: its nominal size at the window's scale, so that a window no
    /// larger than the frame holds no more than it can show. Its file may have fewer.
    glm::ivec2 HeldSize(const Texture& texture) const;
    /// Whether a copy was shrunk to fit a smaller window than this one.
    bool IsTooSmall(const Copy& copy, const Texture& texture) const;
    /// How far, in texels, filtering reads from where a copy is sampled at that rate. Infinite when that is not known.
    float Reach(const Copy& copy, const UvPerPixel& rate) const;
    /// Whether the texture is likely to be drawn small enough for its mipmaps to be read.
    bool WantsLevels(const Texture& texture, bool mipmapped, const UvPerPixel& rate) const;
    /// Asks for the texture's pixels as they are needed, unless they are on the card or on their way, or cannot be
    /// read. What is already on its way is hastened if it is needed sooner.
    void Ask(Record& record, const TexturePtr& texture, bool mipmapped, bool withLevels, Need need);
    /// Moves a record that is being read on as far as it has come: to `Decoding` once a thread has begun it, and to
    /// `Decoded` or `Unreadable` once it is read, waiting until `waitUntil` at the most. A texture made in memory is
    /// readied on this thread, if `mayReady`.
    void Collect(Record& record, const TexturePtr& texture, Clock::time_point waitUntil, bool mayReady);
    /// Lets go of what is on its way for a record: the loader's work, the pixels decoded, the copy being filled.
    void Abandon(Record& record, const TexturePtr& texture);
    /// Whether a frame may send more before `until`: a window's, while it has bytes left to send.
    bool MaySend(Clock::time_point until) const;
    /// Sends from the queue, in order, up to and including what has that need, until `until` as the frame's budget
    /// allows. What was asked for to be drawn by an earlier frame and not this one is passed over: it waits to be let
    /// go.
    void SendQueued(Need upTo, Clock::time_point until);
    /// Sends the record's bands, as the frame's budget allows and until `until`. Returns whether they are all sent.
    bool Send(Record& record, const Texture& texture, Clock::time_point until);
    /// Sets how the copy just sent is sampled, and records what it holds.
    void Describe(Record& record, const Texture& texture);
    /// Records what the copy holds once the part edited has been sent into it, as far as that part tells.
    void DescribePatch(Record& record, const Texture& texture);
    void FreeCopy(Copy& copy);
    /// Frees the copies drawn longest ago, and then the shared pages, while the card holds more than its budget. An
    /// edit that was to go into a copy freed goes with it.
    void KeepToBudget();
    /// Reports each record whose state does not agree with what the record holds: its copy on the card, the copy being
    /// filled, the pixels decoded, an edit waiting, its error and its place in the queue.
    void CheckRecords() const;

    Frames frames;
    TextureLoader loader;
    std::unordered_map<const Texture*, Record> records;
    std::uint64_t frame = 1;
    Clock::time_point frameStart;
    SendBudget budget;
    float windowScale = 1;  ///< The window's width over the frame's.
    Tally tally;
    /// What is decoded or being sent, by need.
    std::array<std::list<Record*>, 3> queue;
    TextureAtlas atlas;
    std::uint64_t serials = 0;
    std::vector<const Texture*> missing;  ///< In this frame so far.
    std::size_t missingInLastFrame = 0;
    std::size_t sentThisFrame = 0;
    std::size_t cardPeak = 0;
};

}  // namespace engine::opengl
