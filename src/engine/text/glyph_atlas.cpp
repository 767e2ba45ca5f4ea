/*
 * Turns glyphs into distance fields on first use, packs the fields into square texture pages and
 * draws them as textured quads. DrawGlyph and MakeGlyph share one atlas, keyed by font and glyph
 * index, so a field made by one serves the other. Size, slant, spread and colour are applied at
 * drawing time and need no new field. DrawGlyph alone consults the innermost GlyphDeadline, and
 * only for glyphs not yet held.
 */
#include "engine/text/glyph_atlas.h"

#include <algorithm>
#include <map>
#include <utility>

#include "engine/graphics/draw_list.h"
#include "engine/text/distance_field.h"

namespace engine {
namespace {

constexpr int PIXELS_PER_EM = 56;
constexpr int OVERSAMPLING = 3;
constexpr int REACH = 12;  ///< Pixels of field on either side of a glyph's edge.
constexpr int PAGE_SIDE = 1024;

struct PackedGlyph {
    TexturePtr page;
    Rect uv;
    Rect quad;  ///< In ems from the pen.
};

class GlyphAtlas {
public:
    bool Holds(const ShapedGlyph& glyph) const { return glyphs.contains({glyph.font, glyph.index}); }

    const PackedGlyph& Find(const ShapedGlyph& glyph) {
        const auto [entry, isNew] = glyphs.try_emplace({glyph.font, glyph.index});
        if (isNew) entry->second = Pack(glyph.font->Rasterize(glyph.index, PIXELS_PER_EM * OVERSAMPLING));
        return entry->second;
    }

private:
    PackedGlyph Pack(const GlyphCoverage& coverage) {
        const Bitmap field = MakeDistanceField(coverage, OVERSAMPLING, REACH);
        // This may start a new shelf or page, so it must run before the shelf position is read.
        MakeRoom(field.Width(), field.Height());
        Bitmap& pixels =
            page->EditPixels({shelfEnd, shelfBottom}, {shelfEnd + field.Width(), shelfBottom + field.Height()});
        for (int y = 0; y < field.Height(); ++y) {
            std::copy_n(&field.At(0, y), field.Width(), &pixels.At(shelfEnd, shelfBottom + y));
        }

        const Vec2 corner(shelfEnd, shelfBottom);
        const Vec2 size(field.Width(), field.Height());
        // Coverage is measured in oversampled pixels: a left of 30 becomes 30 / 3 - 12 = -2 field
        // pixels, or -2/56 em.
        const Vec2 offset = Vec2(coverage.left, coverage.bottom) / float{OVERSAMPLING} - float{REACH};
        shelfEnd += field.Width();
        shelfTop = std::max(shelfTop, shelfBottom + field.Height());
        return {page,
                {corner / float{PAGE_SIDE}, (corner + size) / float{PAGE_SIDE}},
                {offset / float{PIXELS_PER_EM}, (offset + size) / float{PIXELS_PER_EM}}};
    }

    // Fills shelves from left to right: at shelfEnd 1000 a field 40 wide would pass 1024, so it
    // starts a new shelf above the tallest field of the last one.
    void MakeRoom(int width, int height) {
        if (shelfEnd + width > PAGE_SIDE) {
            shelfEnd = 0;
            shelfBottom = shelfTop;
        }
        if (!page || shelfBottom + height > PAGE_SIDE) {
            page = std::make_shared<Texture>(Bitmap(PAGE_SIDE, PAGE_SIDE));
            shelfEnd = shelfBottom = shelfTop = 0;
        }
    }

    std::map<std::pair<const Font*, std::uint32_t>, PackedGlyph> glyphs;
    std::shared_ptr<Texture> page;
    int shelfEnd = 0;
    int shelfBottom = 0;
    int shelfTop = 0;
};

GlyphAtlas& Atlas() {
    static GlyphAtlas atlas;
    return atlas;
}

GlyphDeadline* deadline = nullptr;  ///< The innermost, while drawing is limited.

}  // namespace

GlyphDeadline::GlyphDeadline(RealClock::time_point until) : until(until), outer(std::exchange(deadline, this)) {}

// Restores the enclosing deadline, so nested ones must end in reverse order of their making.
GlyphDeadline::~GlyphDeadline() {
    deadline = outer;
}

void DrawGlyph(DrawList& list, const ShapedGlyph& glyph, const GlyphLook& look) {
    // Held glyphs are drawn even after the time is up. The clock is checked only before a field is
    // begun, so the last one may run over.
    if (deadline && !Atlas().Holds(glyph) && RealClock::now() >= deadline->until) {
        ++deadline->leftOut;
        return;
    }
    const PackedGlyph& packed = Atlas().Find(glyph);
    const Pixel color = ToPixel(look.color);
    const auto corner = [&](Vec2 share) {
        const Vec2 ems = glm::mix(packed.quad.min, packed.quad.max, share);
        const Vec2 position = look.pen + Vec2(ems.x + ems.y * look.slant, ems.y) * look.emSize;
        return Vertex{position, glm::mix(packed.uv.min, packed.uv.max, share), color};
    };
    // The field's values span 24 pixels, with the outline at 0.5. A spread of 0.016 em is 0.896
    // pixels, which lowers the edge by 0.037 to about 0.463.
    const DistanceField field{.edge = 0.5f - look.spread * PIXELS_PER_EM / (2 * REACH),
                              .slope = PAGE_SIDE / (2.f * REACH)};
    list.AddQuad(packed.page, {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})}, field);
}

bool MakeGlyph(const ShapedGlyph& glyph) {
    if (!glyph.font || Atlas().Holds(glyph)) return false;
    Atlas().Find(glyph);
    return true;
}

void ForgetGlyphs() {
    Atlas() = {};
}

}  // namespace engine
