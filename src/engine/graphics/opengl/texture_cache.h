#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/base/math.h"
#include "engine/graphics/opengl/texture_atlas.h"
#include "engine/graphics/texture.h"
#include "engine/graphics/texture_loader.h"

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
/// made, on threads of their own.
class TextureCache {
public:
    /// Whether a frame waits for every texture that it draws. A window's frame need not: it waits a little, sends what
    /// time allows, and leaves out the rest, which shows a few frames later. A screenshot's does.
    enum class Frames { Whole, Timely };

    /// What has been sent to the graphics card so far, for measuring.
    struct Uploads {
        std::size_t count = 0;
        std::size_t bytes = 0;      ///< Of the largest levels.
        double readingSeconds = 0;  ///< Waiting for textures to be read, or reading them on the frame's thread.
        double sendingSeconds = 0;  ///< Sending them and building the mipmaps.
        std::size_t made = 0;       ///< Copies made on the graphics card.
        std::size_t freed = 0;      ///< And freed again, with their textures or beyond the budget.
        std::size_t late = 0;       ///< Times a texture was left out of a frame, not yet read or sent.
    };

    explicit TextureCache(Frames frames);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    /// Starts a frame drawn into a window of that width.
    void BeginFrame(int windowWidth);
    /// Asks for a texture of the frame, so that its texture is read beside the others.
    void Prepare(const TexturePtr& texture, bool mipmapped, const UvPerPixel& rate);
    /// Asks for textures that may soon be drawn, to be read and sent in the frames before, as far as the budget goes.
    void LoadAhead(std::span<const TexturePtr> textures);
    /// Sends a texture of the frame if it is read and the frame's time allows, without waiting. Returns whether the
    /// graphics card holds it, or will without waiting when it is bound: one with no file is made when bound. One held
    /// is kept beyond the budget as one drawn in this frame is.
    bool SendIfRead(const TexturePtr& texture, bool mipmapped, const UvPerPixel& rate);
    /// Binds a texture to the active unit, uploading it first if it is new or has changed. A mipmapped texture that is
    /// drawn too large for its smaller levels to be read samples only the largest, which gives the same pixels sooner.
    /// Returns whether every one of its texels is opaque, or nothing when it is not ready in time.
    std::optional<bool> Bind(const TexturePtr& texture, bool mipmapped, const UvPerPixel& rate);
    /// The texture's name on the graphics card, once it is bound in this frame.
    unsigned Name(const TexturePtr& texture) const { return copies.at(texture.get()).name; }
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
    /// Ends a frame. Sends textures read ahead as time allows, and frees the copies of textures that no longer exist
    /// and, beyond a budget, the longest unseen.
    void Sweep();

    std::size_t CopyCount() const { return copies.size(); }
    /// The copies that all caches hold. Those of a cache go with it, and with the graphics context that it draws in.
    static std::size_t AllCopies();
    /// Frees every copy, in the current graphics context, which must be the one that they were made in.
    void FreeAll();
    /// Whether the texture's present pixels are on the graphics card, so that binding it sends nothing.
    bool Holds(const TexturePtr& texture) const;
    /// Whether every texel of the texture is opaque, once the graphics card holds its present pixels.
    std::optional<bool> IsOpaque(const TexturePtr& texture) const;
    /// Whether the graphics card holds the present pixels of every one of them, asking for none.
    bool HoldsAll(std::span<const TexturePtr> textures) const;
    /// The textures that the frame drawn last left out, as they were not on the graphics card in time, each counted
    /// once.
    std::size_t MissingInLastFrame() const { return missingInLastFrame; }
    /// All that the graphics card holds for this cache: the copies with their mipmaps, the shared pages, and the
    /// copies being sent a band at a time.
    std::size_t CardBytes() const;
    /// The most that `CardBytes` has been at the end of a frame.
    std::size_t CardPeakBytes() const { return cardPeak; }
    /// What `CardBytes` is kept to, for the window's present width.
    std::size_t CardBudget() const { return Budget(); }
    const Uploads& Sent() const { return sent; }
    /// What the copies take in the graphics card's memory, mipmaps included. The shared pages take `Atlas().Bytes()`
    /// besides.
    std::size_t CopyBytes() const;
    const TextureAtlas& Atlas() const { return atlas; }
    /// What the copies may take on the graphics card, in bytes, without mipmaps: less for a window that shows the
    /// textures smaller than they are baked.
    std::size_t Budget() const;

private:
    using Clock = std::chrono::steady_clock;

    struct Copy {
        unsigned name = 0;
        int revision = -1;
        std::size_t bytes = 0;
        Vec2 size{0};  ///< In texels.
        bool isMipmapped = false;
        bool hasLevels = false;  ///< Whether the mipmaps are built.
        bool isOpaque = false;
        bool isShrunk = false;     ///< From a file with more texels.
        glm::ivec2 visibleMin{0};  ///< The box of the texels that are not clear.
        glm::ivec2 visibleMax{0};
        glm::ivec2 opaqueMin{0};  ///< A box of texels that are all opaque.
        glm::ivec2 opaqueMax{0};
        unsigned minifyFilter = 0;  ///< As last set; 0 before that.
        std::uint64_t lastFrame = 0;
        std::weak_ptr<const Texture> original;
        std::uint64_t serial = 0;  ///< Changes whenever the texels are sent again.
    };

    /// A texture being sent over several frames, a band of rows at a time, the largest level first.
    struct Bands {
        std::weak_ptr<const Texture> texture;
        int revision = 0;
        bool mipmapped = false;
        LoadedTexture loaded;
        bool replacesCopy = false;  ///< Its levels' copy, while its copy without them is drawn.
        unsigned name = 0;          ///< Its own until it is all sent, and then the copy's.
        int level = 0;              ///< The next band's.
        int row = 0;
    };

    bool IsCurrent(const Copy& copy, const TexturePtr& texture) const;
    /// The most texels that a baked texture is held at: its nominal size at the window's scale, so that a window no
    /// larger than the frame holds no more than it can show. Its file may have fewer.
    glm::ivec2 HeldSize(const Texture& texture) const;
    /// Whether a copy was shrunk to fit a smaller window than this one.
    bool IsTooSmall(const Copy& copy, const Texture& texture) const;
    /// How far, in texels, filtering reads from where a copy is sampled at that rate. Infinite when that is not known.
    float Reach(const Copy& copy, const UvPerPixel& rate) const;
    /// Whether the texture is likely to be drawn small enough for its mipmaps to be read.
    bool WantsLevels(const Texture& texture, bool mipmapped, const UvPerPixel& rate) const;
    /// Waits for a texture as long as the frame allows.
    std::optional<LoadedTexture> Take(const TexturePtr& texture);
    bool MaySend() const;
    void Send(Copy& copy, const TexturePtr& texture, bool mipmapped, const LoadedTexture& loaded);
    /// Sets how the copy just sent is sampled, and records what it holds.
    void Describe(Copy& copy, const TexturePtr& texture, bool mipmapped, const LoadedTexture& loaded);
    /// Reads and sends the levels of a texture that the graphics card holds without them.
    void SendLevels(const TexturePtr& texture, bool mipmapped);
    void StartBands(const TexturePtr& texture, bool mipmapped, LoadedTexture loaded);
    /// Sends bands until all are sent or the time is up. Returns whether the copy is made.
    bool SendBands(const TexturePtr& texture, Clock::time_point until);
    void DropBands(const Texture* texture);
    /// Forgets those whose textures have been edited, have ceased to exist or have been sent whole meanwhile.
    void DropStaleBands();
    void SendReadAhead();
    void Free(const Copy& copy);
    void KeepToBudget();

    Frames frames;
    TextureLoader loader;
    std::unordered_map<const Texture*, Copy> copies;
    std::unordered_map<const Texture*, Bands> bands;
    std::uint64_t frame = 0;
    Clock::time_point frameStart;
    float windowScale = 1;  ///< The window's width over the frame's.
    Uploads sent;
    TextureAtlas atlas;
    std::uint64_t serials = 0;
    std::vector<const Texture*> missing;  ///< In this frame so far.
    std::size_t missingInLastFrame = 0;
    std::size_t cardPeak = 0;
};

}  // namespace engine::opengl
