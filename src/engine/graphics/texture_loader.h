#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/base/math.h"
#include "engine/graphics/texture.h"
#include "engine/time/real_clock.h"

namespace engine {

/// A baked texture as the graphics card takes it: premultiplied, so that edges have no dark fringe.
struct LoadedTexture {
    Bitmap bitmap;
    std::vector<Bitmap> smallerLevels;  ///< Each half the one before, down to one pixel.
    bool hasLevels = false;             ///< Whether they were asked for: a single pixel has none.
    bool isOpaque = false;
    bool isShrunk = false;  ///< Whether the file has more pixels than `bitmap`.
    /// The box of the texels that are not wholly clear, from `visibleMin` up to but not including `visibleMax`. Empty
    /// when all are clear.
    glm::ivec2 visibleMin{0};
    glm::ivec2 visibleMax{0};
    /// A box of texels that are all opaque, about the middle, from `opaqueMin` up to but not including `opaqueMax`.
    /// Empty when none is found.
    glm::ivec2 opaqueMin{0};
    glm::ivec2 opaqueMax{0};
    std::exception_ptr error;  ///< When the file could not be read.

    std::size_t Bytes() const;
};

/// Premultiplies the pixels, shrinks them to fit within `largest` where they are larger (0 by 0 sets no bound), finds
/// the box of those not clear and an opaque box within, and makes the smaller levels if asked to.
LoadedTexture ReadyTexture(Bitmap bitmap, bool withLevels, glm::ivec2 largest = {});
/// Reads a texture's file and readies it, on the calling thread. A file that cannot be read gives the error.
LoadedTexture LoadTexture(const std::string& path, bool withLevels, glm::ivec2 largest = {});
/// Shrinks premultiplied pixels to a size no larger on either side, each pixel the mean of the texels that it covers,
/// by how much of each it covers.
Bitmap Shrunk(Bitmap premultiplied, glm::ivec2 size);
/// Halves it, each pixel the mean of the two by two that it covers (of those there are, at an odd edge).
Bitmap HalfSize(const Bitmap& bitmap);

/// The bytes that readying a file of that size takes at once: its pixels as decoded, the rows shrunk to the width
/// kept, the pixels kept and, if asked for, their levels.
std::size_t DecodingBytes(glm::ivec2 file, glm::ivec2 kept, bool withLevels);

/// Reads baked textures from their files on a pool of threads of its own, so that a frame need not wait for them.
/// What is needed now goes before what is read ahead of need. The pool is bounded by what decoding takes, the size that
/// a file decodes at rather than the size it is kept at: a file begins only while what is being decoded leaves room
/// for it, or when nothing else is, and one read ahead only while that and what waits to be taken leave room.
/// A texture whose texture has been edited or has ceased to exist is dropped, also when it was being read.
class TextureLoader {
public:
    using Clock = RealClock;
    enum class Need { Now, Ahead };
    /// Where a texture asked for stands.
    enum class Progress { Queued, Decoding, Decoded };

    struct Counts {
        std::size_t requested = 0;
        std::size_t read = 0;     ///< Taken or waiting to be.
        std::size_t dropped = 0;  ///< Read, or queued, for a texture that was then edited, destroyed or forgotten.
        /// The most bytes being decoded at once, as `DecodingBytes` counts them.
        std::size_t mostDecodingBytes = 0;
    };

    static constexpr std::size_t DECODING_LIMIT_BYTES = 64 << 20;

    explicit TextureLoader(unsigned threads = DefaultThreads(), std::size_t aheadLimitBytes = 64 << 20,
                           std::size_t decodingLimitBytes = DECODING_LIMIT_BYTES);
    /// Lets the textures being read be finished, and drops the rest.
    ~TextureLoader();
    TextureLoader(const TextureLoader&) = delete;
    TextureLoader& operator=(const TextureLoader&) = delete;

    static unsigned DefaultThreads();

    /// Does nothing for a texture with no file. Asking again only hastens it, or adds the levels. A file larger than
    /// `largest` is shrunk to fit, and asking for another bound reads it again.
    void Request(const TexturePtr& texture, Need need, bool withLevels, glm::ivec2 largest = {});
    /// Where it stands, if it is asked for and not yet taken.
    std::optional<Progress> ProgressOf(const TexturePtr& texture) const;
    /// The texture, once it is read and if it has the levels asked for, handed over. It is waited for until the
    /// deadline, and its reading is left to the loader's threads, since a large texture can take longer than a frame.
    /// The latest deadline waits for it however long it takes, and reads it on this thread if no thread has begun it.
    std::optional<LoadedTexture> Take(const TexturePtr& texture, Clock::time_point deadline = {});
    /// Drops what is asked for it, read or not: what is being read is left to finish, unseen.
    void Forget(const TexturePtr& texture);
    /// Forgets those whose textures have been edited or destroyed.
    void DropStale();
    /// While held, what one of its threads begins waits before it is read, counted as being decoded, as on a machine
    /// too busy to read it yet; a `Take` that waits however long still reads what no thread has begun. So a test can
    /// hold a file being read while it sees what else begins.
    void HoldReading(bool hold);
    /// Waits until its threads can begin nothing more until something changes: each is held before reading what it
    /// began, or has finished it and found nothing queued that the limits let it begin since what was asked for, read,
    /// taken, dropped or let go last. So a test can tell what has begun and what waits, however fast the machine.
    /// Returns false if that is not so by the deadline.
    bool AwaitIdle(Clock::time_point deadline);

    Counts Tally() const;

private:
    struct Job {
        std::weak_ptr<const Texture> texture;
        int revision = 0;
        std::string path;
        Need need = Need::Ahead;
        bool withLevels = false;
        glm::ivec2 largest{0};
        std::size_t decodingBytes = 0;
        bool isStarted = false;
        bool isDone = false;
        bool isDropped = false;
        LoadedTexture loaded;
    };
    using JobPtr = std::shared_ptr<Job>;

    static bool IsFor(const Job& job, const TexturePtr& texture);
    static bool IsStale(const Job& job);
    void Work(std::stop_token stop, std::size_t worker);
    JobPtr NextJob();
    /// Reads the job, on one of the loader's threads or, as `ON_CALLER`, on the thread that takes it.
    void Run(const JobPtr& job, std::unique_lock<std::mutex>& lock, std::size_t worker);
    void Drop(std::unordered_map<const Texture*, JobPtr>::iterator entry);
    /// Tells the threads that what they may begin has changed. With the lock held.
    void Changed();

    static constexpr std::size_t ON_CALLER = std::numeric_limits<std::size_t>::max();
    /// For a thread that is busy, or has not yet looked at the queue since the last change.
    static constexpr std::uint64_t BUSY = std::numeric_limits<std::uint64_t>::max();
    /// For a thread held before reading what it began.
    static constexpr std::uint64_t HELD = BUSY - 1;

    mutable std::mutex mutex;
    std::condition_variable_any changed;
    std::condition_variable_any settled;  ///< A thread found nothing to begin.
    std::uint64_t changes = 0;
    /// By thread: the change since which it has found nothing to begin, or `BUSY` or `HELD`.
    std::vector<std::uint64_t> idleSince;
    bool isReadingHeld = false;
    /// Keyed by address, each checked against the texture it was asked for, as an address can be used again.
    std::unordered_map<const Texture*, JobPtr> jobs;
    std::deque<JobPtr> queue;  ///< Not yet started: those needed now at the front.
    std::size_t aheadLimit;
    std::size_t decodingLimit;
    std::size_t waitingBytes = 0;   ///< Read and not taken.
    std::size_t decodingBytes = 0;  ///< Of those being read, by `DecodingBytes`.
    Counts counts;
    std::vector<std::jthread> workers;  ///< Last, so that they stop before the rest goes.
};

}  // namespace engine
