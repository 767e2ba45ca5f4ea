/*
 * Reads, writes and resizes bitmaps whose rows run from the bottom up, while PNG stores the top
 * row first. LoadPng hands an open file to PngReader, which decodes each row straight into its
 * final place and turns libpng's errors into an empty bitmap and a message. SavePng goes the other
 * way: it flips a copy, encodes it into memory through Gathering, and only then writes the file.
 * Resized averages source pixels through PaintBitmap.
 */
#include "engine/graphics/bitmap.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>

#include <SDL_image.h>
#include <png.h>

#include "engine/base/c_handle.h"
#include "engine/base/startup_error.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

using Surface = CHandle<SDL_Surface, SDL_FreeSurface>;

/// The source pixels [first, end) along one axis that a resized pixel covers.
std::pair<int, int> Covered(int index, int resizedCount, int sourceCount) {
    // The start rounds down and the end rounds up, so a range is never empty, even when enlarging,
    // and neighbours may share a pixel. Shrinking 3 pixels to 2 gives [0, 2) and [1, 3).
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
            // SDL expects the number of items written here, not the number of bytes.
            return count;
        };
        close = [](SDL_RWops*) { return 0; };
        hidden.unknown.data1 = &bytes;
    }
};

using File = CHandle<std::FILE, std::fclose>;

// Owns libpng's two structs for one decoding. The bitmap and the message are members so that they
// survive the jump from Fail back into Read.
struct PngReader {
    PngReader() {
        png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &error, Fail, [](png_structp, const char*) {});
    }
    ~PngReader() { png_destroy_read_struct(&png, &info, nullptr); }
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;

    [[noreturn]] static void Fail(png_structp png, const char* message) {
        *static_cast<std::string*>(png_get_error_ptr(png)) = message;
        // libpng requires that an error handler does not return, so this jumps to the setjmp in
        // Read.
        png_longjmp(png, 1);
    }

    /// Any kind of PNG, as 8-bit RGBA, each row straight into its place from the bottom. Empty on failure, with the
    /// error set. Nothing that a jump out of libpng would leave undestroyed lives on the stack.
    Bitmap Read(std::FILE* file) {
        if (!png || !(info = png_create_info_struct(png))) return {};
        // Every libpng error after this point comes back here with a nonzero value and ends the
        // read.
        if (setjmp(png_jmpbuf(png))) return {};
        png_init_io(png, file);
        png_read_info(png, info);
        // These four transformations bring palette, grey, 16-bit and alpha-less images to four
        // bytes a pixel, which is the layout of Pixel. Without them png_read_row would write rows
        // of another length than the bitmap's.
        png_set_expand(png);
        png_set_strip_16(png);
        png_set_gray_to_rgb(png);
        png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
        const int passes = png_set_interlace_handling(png);
        // Has to follow the transformations, since it makes them take effect for the rows read
        // below.
        png_read_update_info(png, info);
        bitmap =
            Bitmap(static_cast<int>(png_get_image_width(png, info)), static_cast<int>(png_get_image_height(png, info)));
        // An interlaced image takes several passes over the same rows, each filling in more
        // pixels, so the rows must stay in place between passes. Other images take one.
        for (int pass = 0; pass < passes; ++pass) {
            for (int row = bitmap.Height() - 1; row >= 0; --row)
                png_read_row(png, reinterpret_cast<png_bytep>(&bitmap.At(0, row)), nullptr);
        }
        png_read_end(png, nullptr);
        // A member is not moved implicitly on return; without the move all pixels would be copied.
        return std::move(bitmap);
    }

    png_structp png = nullptr;
    png_infop info = nullptr;
    Bitmap bitmap;
    // Remains as the message when a libpng struct cannot be created and Fail has set no other.
    std::string error = "out of memory";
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
    const File file(std::fopen(path.c_str(), "rb"));
    if (!file) throw StartupError(path + ": the file cannot be read");
    PngReader reader;
    Bitmap bitmap = reader.Read(file.get());
    // libpng rejects images without columns, so a width of 0 can only mean that the read failed.
    if (bitmap.Width() == 0) throw StartupError(path + ": " + reader.error);
    return bitmap;
}

std::pair<int, int> Bitmap::PngSize(const std::string& path) {
    // The signature, then the header's length and type, then its width and height, each four bytes, largest first.
    constexpr std::size_t SIGNATURE = 8, WIDTH_AT = 16, HEADER_END = 24;
    const File file(std::fopen(path.c_str(), "rb"));
    std::uint8_t bytes[HEADER_END] = {};
    if (!file || std::fread(bytes, 1, HEADER_END, file.get()) != HEADER_END || png_sig_cmp(bytes, 0, SIGNATURE) != 0 ||
        std::string_view(reinterpret_cast<const char*>(bytes) + 12, 4) != "IHDR")
        return {0, 0};
    // Joins four bytes, the most significant first: 0, 0, 7, 128 gives 7 * 256 + 128 = 1920.
    const auto number = [&bytes](std::size_t at) {
        return static_cast<int>(static_cast<std::uint32_t>(bytes[at]) << 24 | bytes[at + 1] << 16 | bytes[at + 2] << 8 |
                                bytes[at + 3]);
    };
    return {number(WIDTH_AT), number(WIDTH_AT + 4)};
}

bool Bitmap::SavePng(const std::string& path) const {
    Bitmap topFirst = *this;
    topFirst.FlipRows();
    // The surface borrows the pixels of topFirst rather than copying them, so topFirst must
    // outlive it.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(topFirst.pixels.data(), width, height, 32,
                                                             width * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32));
    std::string encoded;
    Gathering stream(encoded);
    // The file is touched only once encoding has succeeded. The 0 tells SDL_image not to close the
    // stream, which lives on the stack.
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
                // Colours are weighted by alpha so that clear pixels do not tint the result. An
                // opaque red pixel and a clear one sum to red 1 and alpha 1, which gives full red
                // at alpha 0.5.
                sum = {sum.r + c.r * c.a, sum.g + c.g * c.a, sum.b + c.b * c.a, sum.a + c.a};
            }
        }
        // Wholly clear pixels would otherwise divide 0 by 0.
        if (sum.a == 0) return sum;
        const auto count = static_cast<float>((right - left) * (top - bottom));
        return Color{sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a / count};
    });
}

void Bitmap::FlipRows() {
    // With an odd height the middle row is its own mirror and stays.
    for (int y = 0; y < height / 2; ++y) std::swap_ranges(&At(0, y), &At(0, y) + width, &At(0, height - 1 - y));
}

}  // namespace engine
