#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Chinese, Japanese and Korean share code points but draw them differently.
enum class CjkRegion { SimplifiedChinese, TraditionalChinese, Japanese, Korean };

/// Chooses the face behind the main font. Every text is laid out again after a change.
void SetCjkRegion(CjkRegion region);
CjkRegion GetCjkRegion();

class Font;

/// The glyph of one code point, in ems.
struct ShapedGlyph {
    const Font* font = nullptr;  ///< None for a code point that draws nothing.
    std::uint32_t index = 0;     ///< 0 is the font's box for a missing glyph.
    float advance = 0;
};

/// How much of each pixel a glyph covers, bottom row first.
struct GlyphCoverage {
    int width = 0;
    int height = 0;
    int left = 0;  ///< From the pen position to the bottom left corner.
    int bottom = 0;
    std::vector<std::uint8_t> values;
};

/// A bold face installed on the system.
class Font {
public:
    /// Throws `StartupError` when the family is not installed.
    explicit Font(const std::string& family);
    ~Font();

    bool HasGlyph(char32_t codePoint) const;
    /// Fills in one kerned glyph for each code point.
    void Shape(std::u32string_view text, std::span<ShapedGlyph> glyphs) const;
    GlyphCoverage Rasterize(std::uint32_t glyph, int pixelsPerEm) const;

private:
    struct Handles;
    std::unique_ptr<Handles> handles;
};

/// One glyph for each code point, from the first font that has it: the main one, the regional one, then symbols.
/// Fonts load when first needed and stay for the life of the process.
std::vector<ShapedGlyph> ShapeText(std::u32string_view text);

}  // namespace engine
