#include "engine/graphics/bitmap.h"

#include <algorithm>

#include <SDL_image.h>

#include "engine/base/c_handle.h"
#include "engine/base/startup_error.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

using Surface = CHandle<SDL_Surface, SDL_FreeSurface>;

/// The source pixels [first, end) along one axis that a resized pixel covers.
std::pair<int, int> Covered(int index, int resizedCount, int sourceCount) {
    return {index * sourceCount / resizedCount, ((index + 1) * sourceCount + resizedCount - 1) / resizedCount};
}

/// A stream that only gathers what is written to it, so that the file is then written like every other.
struct Gathering : SDL_RWops {
    explicit Gathering(std::string& bytes) : SDL_RWops{} {
        size = [](SDL_RWops*) -> Sint64 { return -1; };
        seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
        read = [](SDL_RWops*, void*, std::size_t, std::size_t) -> std::size_t { return 0; };
        write = [](SDL_RWops* stream, const void* data, std::size_t itemSize, std::size_t count) {
            static_cast<std::string*>(stream->hidden.unknown.data1)
                ->append(static_cast<const char*>(data), itemSize * count);
            return count;
        };
        close = [](SDL_RWops*) { return 0; };
        hidden.unknown.data1 = &bytes;
    }
};

}  // namespace

Pixel ToPixel(Color color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Color ToColor(Pixel pixel) {
    return {pixel.r / 255.f, pixel.g / 255.f, pixel.b / 255.f, pixel.a / 255.f};
}

Bitmap::Bitmap(int columns, int rows, Pixel fill) : width(columns), height(rows), pixels(columns * rows, fill) {}

Bitmap Bitmap::LoadPng(const std::string& path) {
    const Surface loaded(IMG_Load(path.c_str()));
    const Surface rgba(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    if (!rgba) throw StartupError(path + ": " + SDL_GetError());

    Bitmap bitmap(rgba->w, rgba->h);
    std::copy_n(static_cast<const Pixel*>(rgba->pixels), bitmap.pixels.size(), bitmap.pixels.begin());
    bitmap.FlipRows();
    return bitmap;
}

bool Bitmap::SavePng(const std::string& path) const {
    Bitmap topFirst = *this;
    topFirst.FlipRows();
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(topFirst.pixels.data(), width, height, 32,
                                                             width * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32));
    std::string encoded;
    Gathering stream(encoded);
    return surface && IMG_SavePNG_RW(surface.get(), &stream, 0) == 0 && WriteFile(path, encoded);
}

Bitmap Bitmap::Resized(int columns, int rows) const {
    return PaintBitmap(columns, rows, [&](int x, int y) {
        const auto [left, right] = Covered(x, columns, width);
        const auto [bottom, top] = Covered(y, rows, height);
        Color sum{0, 0, 0, 0};
        for (int row = bottom; row < top; ++row) {
            for (int column = left; column < right; ++column) {
                const Color c = ToColor(At(column, row));
                sum = {sum.r + c.r * c.a, sum.g + c.g * c.a, sum.b + c.b * c.a, sum.a + c.a};
            }
        }
        if (sum.a == 0) return sum;
        const auto count = static_cast<float>((right - left) * (top - bottom));
        return Color{sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a / count};
    });
}

void Bitmap::FlipRows() {
    for (int y = 0; y < height / 2; ++y) std::swap_ranges(&At(0, y), &At(0, y) + width, &At(0, height - 1 - y));
}

}  // namespace engine
