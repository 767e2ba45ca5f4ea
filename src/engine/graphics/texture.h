#pragma once

#include <memory>
#include <optional>
#include <string>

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

    /// A copy at the best resolution there is, for uploading.
    Bitmap FullResolution() const;
    /// Grows with every edit.
    int Revision() const { return revision; }

private:
    std::string path;
    int width;
    int height;
    int revision = 0;
    mutable std::optional<Bitmap> pixels;
};

using TexturePtr = std::shared_ptr<const Texture>;

}  // namespace engine
