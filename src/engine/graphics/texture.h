#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/math.h"
#include "engine/graphics/bitmap.h"

namespace engine {

/// Pixels that can be drawn. The graphics card's copy is made when first drawn and freed with the texture.
class Texture {
public:
    explicit Texture(Bitmap bitmap);
    /// Baked art, read only once it is drawn or its pixels are asked for. The file may be of any resolution.
    Texture(std::string pngPath, int nominalWidth, int nominalHeight);

    int Width() const { return width; }
    int Height() const { return height; }

    /// `Width()` by `Height()` pixels.
    const Bitmap& Pixels() const;
    /// The pixels, to be changed now. However often this is called, they are uploaded once, when next drawn.
    Bitmap& EditPixels();
    /// The same, for changes within the box from `min` up to but not including `max`: a graphics card that holds the
    /// pixels from a few edits before is sent only what has changed since.
    Bitmap& EditPixels(glm::ivec2 min, glm::ivec2 max);
    /// The box of the pixels edited since that revision, as `EditPixels` takes it; nothing when that is no longer
    /// known.
    std::optional<std::pair<glm::ivec2, glm::ivec2>> EditedSince(int earlier) const;

    /// A copy at the best resolution there is, for uploading.
    Bitmap FullResolution() const;
    /// Lets go of pixels read from the file for `Pixels`, which reads them again when next asked.
    void ForgetPixels() const;
    /// The baked file that `FullResolution` reads; empty for pixels made or edited in memory.
    const std::string& File() const { return path; }
    /// Grows with every edit.
    int Revision() const { return revision; }

    /// How many textures the program has made and destroyed so far, for finding leaks.
    struct Census {
        std::size_t made = 0;
        std::size_t destroyed = 0;
        std::size_t pixelBytes = 0;  ///< Of the pixels that textures hold in main memory.
    };
    static Census TakeCensus();

private:
    /// Counts the texture that holds it.
    struct Counted {
        Counted();
        Counted(const Counted&);
        Counted& operator=(const Counted&) = default;
        ~Counted();
    };

    /// Pixels in main memory, counted by their bytes.
    class CountedPixels {
    public:
        CountedPixels() = default;
        explicit CountedPixels(Bitmap bitmap) { Set(std::move(bitmap)); }
        CountedPixels(const CountedPixels& other);
        CountedPixels& operator=(const CountedPixels&) = delete;
        ~CountedPixels() { Reset(); }

        explicit operator bool() const { return pixels.has_value(); }
        Bitmap& operator*() { return *pixels; }
        void Set(Bitmap bitmap);
        void Reset();

    private:
        std::optional<Bitmap> pixels;
    };

    /// The box that an edit changed.
    struct Edit {
        int revision = 0;
        glm::ivec2 min{0};
        glm::ivec2 max{0};
    };
    /// The edits remembered, the latest last.
    static constexpr std::size_t KEPT_EDITS = 64;

    Counted counted;
    std::string path;
    int width;
    int height;
    int revision = 0;
    std::deque<Edit> edits;
    mutable CountedPixels pixels;
};

using TexturePtr = std::shared_ptr<const Texture>;

}  // namespace engine
