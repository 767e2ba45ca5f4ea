#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/color.h"

namespace engine {

/// Eight bits a channel, with straight (not premultiplied) alpha.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

/// Clamps each channel and takes the nearest byte.
Pixel ToPixel(Color color);
Color ToColor(Pixel pixel);

/// Pixels in main memory, bottom row first.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int columns, int rows, Pixel fill = {});

    /// Throws `StartupError`, naming the file, when it cannot be read.
    static Bitmap LoadPng(const std::string& path);
    /// The columns and rows of a PNG file, from its header alone; 0 by 0 when it is not one or cannot be read.
    static std::pair<int, int> PngSize(const std::string& path);
    /// Through `WriteFile`, like every file.
    [[nodiscard]] bool SavePng(const std::string& path) const;

    int Width() const { return width; }
    int Height() const { return height; }
    Pixel& At(int x, int y) { return pixels[y * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[y * width + x]; }
    std::span<Pixel> Data() { return pixels; }
    std::span<const Pixel> Data() const { return pixels; }

    /// Each new pixel is the average, weighted by alpha, of the pixels it covers.
    Bitmap Resized(int columns, int rows) const;

private:
    void FlipRows();

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

/// A bitmap whose colour at each column and row is `shade(x, y)`.
template <class Shade>
Bitmap PaintBitmap(int width, int height, Shade shade) {
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) bitmap.At(x, y) = ToPixel(shade(x, y));
    }
    return bitmap;
}

}  // namespace engine
