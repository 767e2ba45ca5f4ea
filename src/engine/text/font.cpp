/*
 * Finds installed fonts through fontconfig, shapes text with HarfBuzz and draws glyphs with
 * FreeType. `ShapeText` picks a font for each code point, cuts the text into runs of one font and
 * lets that font fill the run's part of the result, which has one entry per code point. Fonts are
 * opened on first use and then kept, since shaped glyphs point back to them. Advances are in ems,
 * so they hold for any size; a size in pixels matters only in `Rasterize`.
 */
#include "engine/text/font.h"

#include <algorithm>
#include <array>

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <hb.h>

#include "engine/base/c_handle.h"
#include "engine/base/per_run.h"
#include "engine/base/startup_error.h"

namespace engine {
namespace {

/// The regional faces follow the two general ones, in the order of `CjkRegion`.
constexpr std::array FAMILIES = {"Comfortaa",        "DejaVu Sans",      "Noto Sans CJK SC",
                                 "Noto Sans CJK TC", "Noto Sans CJK JP", "Noto Sans CJK KR"};
constexpr std::size_t MAIN_FONT = 0;
constexpr std::size_t SYMBOL_FONT = 1;
// The region's enum value is added to this index, so the regional names in `FAMILIES` and the
// values of `CjkRegion` must change together.
constexpr std::size_t FIRST_REGIONAL_FONT = 2;

/// Ligatures stay off so that glyphs and code points pair up, for carets and line breaks.
constexpr hb_feature_t FEATURES[] = {{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
                                     {HB_TAG('c', 'c', 'm', 'p'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END}};

PerRun<CjkRegion> cjkRegion{CjkRegion::SimplifiedChinese};

struct FontFile {
    std::string path;
    int faceIndex = 0;
};

FontFile FindInstalled(const std::string& family) {
    // Not the library's shared configuration, which it would never free.
    const CHandle<FcConfig, FcConfigDestroy> config(FcInitLoadConfigAndFonts());
    const CHandle<FcPattern, FcPatternDestroy> wanted(
        FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family.c_str(), FC_STYLE, FcTypeString, "Bold", nullptr));
    const CHandle<FcObjectSet, FcObjectSetDestroy> fields(FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr));
    const CHandle<FcFontSet, FcFontSetDestroy> found(FcFontList(config.get(), wanted.get(), fields.get()));

    // This will point into memory owned by `found`, so the path is copied into the `FontFile`
    // before that set is freed.
    FcChar8* path = nullptr;
    if (!found || found->nfont == 0 || FcPatternGetString(found->fonts[0], FC_FILE, 0, &path) != FcResultMatch) {
        throw StartupError("The font \"" + family + " Bold\" is not installed");
    }
    FontFile file{reinterpret_cast<const char*>(path)};
    FcPatternGetInteger(found->fonts[0], FC_INDEX, 0, &file.faceIndex);
    return file;
}

const Font& LoadedFont(std::size_t family) {
    static std::array<std::unique_ptr<Font>, FAMILIES.size()> fonts;
    // A constructor that throws leaves the slot empty, so the next call tries again.
    if (!fonts[family]) fonts[family] = std::make_unique<Font>(FAMILIES[family]);
    return *fonts[family];
}

// Covers control characters, line breaks and tabs included, and the joiners, direction marks and
// variation selectors, for which a font might otherwise show a placeholder.
bool IsInvisible(char32_t codePoint) {
    const bool isZeroWidth = (codePoint >= 0x200B && codePoint <= 0x200F) || codePoint == 0xFEFF;
    const bool isVariationSelector = codePoint >= 0xFE00 && codePoint <= 0xFE0F;
    return codePoint < ' ' || isZeroWidth || isVariationSelector;
}

const Font* FontFor(char32_t codePoint) {
    if (IsInvisible(codePoint)) return nullptr;
    // The order is the priority. The regional font comes before the symbol font, and since fonts
    // load on demand, text that the main font covers never opens the others.
    for (const auto family : {MAIN_FONT, FIRST_REGIONAL_FONT + static_cast<std::size_t>(*cjkRegion), SYMBOL_FONT}) {
        if (LoadedFont(family).HasGlyph(codePoint)) return &LoadedFont(family);
    }
    // No font has the glyph, so the symbol font stands in and shapes it as its missing glyph.
    return &LoadedFont(SYMBOL_FONT);
}

}  // namespace

void SetCjkRegion(CjkRegion region) {
    *cjkRegion = region;
}

CjkRegion GetCjkRegion() {
    return *cjkRegion;
}

// Members are destroyed in reverse order, and the face has to go before the library:
// `FT_Done_FreeType` frees the faces still open, and a later `FT_Done_Face` would free this one
// again.
struct Font::Handles {
    CHandle<FT_LibraryRec_, FT_Done_FreeType> library;
    CHandle<FT_FaceRec, FT_Done_Face> face;
    CHandle<hb_font_t, hb_font_destroy> shaper;
};

Font::Font(const std::string& family) : handles(std::make_unique<Handles>()) {
    const FontFile file = FindInstalled(family);
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    const bool opened =
        FT_Init_FreeType(&library) == 0 && FT_New_Face(library, file.path.c_str(), file.faceIndex, &face) == 0;
    // Ownership is taken before the check, so that the throw below also releases a library whose
    // face failed to open.
    handles->library.reset(library);
    handles->face.reset(face);
    if (!opened) throw StartupError(file.path + ": the font cannot be read");

    const CHandle<hb_blob_t, hb_blob_destroy> bytes(hb_blob_create_from_file(file.path.c_str()));
    const CHandle<hb_face_t, hb_face_destroy> tables(hb_face_create(bytes.get(), file.faceIndex));
    // HarfBuzz counts references: the font keeps the face and the face keeps the bytes, so the two
    // local handles may let go. The scale is left at its default, the face's units per em, on
    // which `Shape` relies.
    handles->shaper.reset(hb_font_create(tables.get()));
}

Font::~Font() = default;

bool Font::HasGlyph(char32_t codePoint) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(handles->shaper.get(), codePoint, &glyph);
}

void Font::Shape(std::u32string_view text, std::span<ShapedGlyph> glyphs) const {
    const CHandle<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    const auto length = static_cast<int>(text.size());
    hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const std::uint32_t*>(text.data()), length, 0, length);
    // At this level HarfBuzz does not merge the clusters of a letter and its marks, so a cluster
    // number stays the index of a code point.
    hb_buffer_set_cluster_level(buffer.get(), HB_BUFFER_CLUSTER_LEVEL_CHARACTERS);
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    // Left unset, the language would be taken from the system's locale.
    hb_buffer_set_language(buffer.get(), hb_language_from_string("und", -1));
    // Fills in only what is still unset, here the script.
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(handles->shaper.get(), buffer.get(), FEATURES, std::size(FEATURES));

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    const float unitsPerEm = handles->face->units_per_EM;
    for (unsigned i = 0; i < count; ++i) {
        // `glyphs` must be as long as the text, as clusters index it directly. If several glyphs
        // share a cluster, the last one stays; a code point without one keeps its empty entry. An
        // advance of 600 in a font of 1000 units per em is stored as 0.6.
        glyphs[infos[i].cluster] = {this, infos[i].codepoint, static_cast<float>(positions[i].x_advance) / unitsPerEm};
    }
}

GlyphCoverage Font::Rasterize(std::uint32_t glyph, int pixelsPerEm) const {
    FT_Face face = handles->face.get();
    FT_Set_Pixel_Sizes(face, 0, pixelsPerEm);
    if (FT_Load_Glyph(face, glyph, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};

    const FT_Bitmap& bitmap = face->glyph->bitmap;
    const auto height = static_cast<int>(bitmap.rows);
    // FreeType gives the top edge above the baseline, while the fourth value is the bottom edge: a
    // top of 10 and a height of 12 give -2, two pixels below the baseline.
    GlyphCoverage coverage{
        static_cast<int>(bitmap.width), height, face->glyph->bitmap_left, face->glyph->bitmap_top - height, {}};
    // FreeType's rows run from the top down, so going backwards stores the bottom row first.
    // `pitch` may exceed the width, and only the row's real pixels are copied.
    for (int row = height - 1; row >= 0; --row) {
        const std::uint8_t* first = bitmap.buffer + row * bitmap.pitch;
        coverage.values.insert(coverage.values.end(), first, first + bitmap.width);
    }
    return coverage;
}

std::vector<ShapedGlyph> ShapeText(std::u32string_view text) {
    std::vector<ShapedGlyph> glyphs(text.size());
    // If the main font covers all but the third of four code points, the runs are [0, 2), [2, 3)
    // and [3, 4). Invisible ones form runs with a null font, which are skipped, so their entries
    // stay empty.
    for (std::size_t first = 0, end = 0; first < text.size(); first = end) {
        const Font* font = FontFor(text[first]);
        end = first + 1;
        while (end < text.size() && FontFor(text[end]) == font) ++end;
        if (font) font->Shape(text.substr(first, end - first), std::span(glyphs).subspan(first, end - first));
    }
    return glyphs;
}

}  // namespace engine
