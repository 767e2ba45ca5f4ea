/*
 * Shapes a tagged text once, then breaks it into lines and places them in a box. The constructor
 * finds the possible breaks and calls Arrange, which runs BreakLines and PlaceLines, again at
 * smaller sizes while the text overflows and may shrink. Advances are in ems, so a new size needs
 * no new shaping. Characters, styles, glyphs and breaks share one index, and a line is a range of
 * it that excludes its end. Carets and drawing step through a line with the same Advance, so they
 * agree on positions.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <limits>

#include <linebreak.h>

#include "engine/graphics/draw_list.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

// In ems.
constexpr float ASCENT = 1;  ///< Puts the middle of a capital in the middle of the line.
constexpr float DESCENT = TextLayout::LINE_HEIGHT - ASCENT;
constexpr float BOLD_SPREAD = 0.016f;
constexpr float ITALIC_SLANT = 0.2f;
constexpr float STRIKE_BOTTOM = 0.26f;
constexpr float STRIKE_TOP = 0.35f;

constexpr float SHRINK_STEP = 0.96f;
/// Lets a text fit a box made from its own measured size, whatever rounding did in between.
constexpr float FIT_TOLERANCE = 0.05f;

/// Marks where a long word may be broken; it shows as a hyphen at the end of a line, and nowhere else.
constexpr char32_t SOFT_HYPHEN = U'\u00AD';

bool IsBlank(char32_t character) {
    return character <= ' ' || character == U'\u3000';
}

bool IsHangul(char32_t character) {
    return character >= 0xAC00 && character <= 0xD7A3;
}

/// For each character, whether a line must, may or may not end after it.
std::string FindBreaks(const std::u32string& text) {
    [[maybe_unused]] static const bool ready = (init_linebreak(), true);
    std::string breaks(text.size(), LINEBREAK_NOBREAK);
    if (text.empty()) return breaks;
    set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(text.data()), text.size(), nullptr, breaks.data());
    // A forced break left on the last character would make BreakLines add an empty line; only a
    // real line feed should do that.
    if (text.back() != '\n') breaks.back() = LINEBREAK_NOBREAK;
    // Korean has blanks between its words, and reads better when broken only there.
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        // The break after a blank stays, and a line feed counts as a blank, so it still ends its
        // line.
        if (IsHangul(text[i + 1]) && !IsBlank(text[i])) breaks[i] = LINEBREAK_NOBREAK;
    }
    return breaks;
}

/// The share of the spare room that goes before the text.
float LeadingShare(TextAlign align) {
    return align == TextAlign::Left ? 0 : align == TextAlign::Center ? 0.5f : 1;
}

float LeadingShare(VerticalAlign align) {
    return align == VerticalAlign::Top ? 0 : align == VerticalAlign::Middle ? 0.5f : 1;
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style, Vec2 box)
    : styled(ParseRichText(text, style)), glyphs(ShapeText(styled.characters)), fontSize(style.size) {
    if (styled.characters.find(SOFT_HYPHEN) != std::u32string::npos) {
        const ShapedGlyph hyphen = ShapeText(U"-").front();
        for (std::size_t i = 0; i < glyphs.size(); ++i) {
            // Only the glyph is swapped. The character stays a soft hyphen, which is how later
            // steps know to hide it inside a line.
            if (styled.characters[i] == SOFT_HYPHEN) glyphs[i] = hyphen;
        }
    }
    const std::string breaks = FindBreaks(styled.characters);
    Arrange(style, box, breaks);
    // Shrinks by 4% a step: from 20 with a minimum of 18 it tries 19.2, 18.43 and then 18. It
    // stops there even if the text still overflows.
    while (overflows && style.minSize > 0 && fontSize > style.minSize) {
        fontSize = std::max(fontSize * SHRINK_STEP, style.minSize);
        Arrange(style, box, breaks);
    }
}

void TextLayout::Arrange(const TextStyle& style, Vec2 box, std::string_view breaks) {
    overflows = false;
    BreakLines(style.wrap && box.x > 0 ? box.x + FIT_TOLERANCE : std::numeric_limits<float>::max(), breaks);
    PlaceLines(style, box);
    if (glyphs.empty()) return;
    // The room above and below the letters may stick out.
    const float inkHeight = Size().y - (LINE_HEIGHT - 1) * fontSize;
    // Adds to the flag rather than setting it, as BreakLines may already have reported a cut word.
    overflows |= (box.x > 0 && Size().x > box.x + FIT_TOLERANCE) || (box.y > 0 && inkHeight > box.y + FIT_TOLERANCE);
}

// Fills each line as far as it goes. With advances of 10 and a limit of 35, "ab cd" passes the
// limit at "c", returns to the break after the blank and ends the line there; "cd" is then
// measured afresh.
void TextLayout::BreakLines(float maxWidth, std::string_view breaks) {
    lines.clear();
    int first = 0;
    int lastBreak = 0;
    float width = 0;
    for (int next = 0; next < CharacterCount();) {
        width += Advance(next);
        // Blanks may hang over the edge. A line takes at least one character, however narrow the
        // box, or the loop would not advance.
        const bool isFull = width > maxWidth && next > first && !IsBlank(styled.characters[next]);
        if (isFull && lastBreak > first) {
            next = lastBreak;
        } else if (isFull) {
            overflows = true;
        } else {
            const char opportunity = breaks[next++];
            if (opportunity == LINEBREAK_ALLOWBREAK) lastBreak = next;
            if (opportunity != LINEBREAK_MUSTBREAK) continue;
        }
        AddLine(first, next);
        first = next;
        width = 0;
    }
    // Adds the rest, which is an empty line after a final line feed or for an empty text, so a
    // laid out text has at least one line.
    AddLine(first, CharacterCount());
}

void TextLayout::AddLine(int first, int end) {
    // A line without characters takes the base font size, so that it keeps its height.
    Line line{.first = first, .end = end, .emSize = first == end ? fontSize : 0};
    float pen = 0;
    for (int i = first; i < end; ++i) {
        pen += Advance(i);
        if (!IsBlank(styled.characters[i])) line.width = pen;
        line.emSize = std::max(line.emSize, EmSize(i));
    }
    // Advance counts a soft hyphen as 0, so the width of the one shown at the end is added here.
    if (EndsWithHyphen(line)) line.width = pen + GlyphAdvance(end - 1);
    lines.push_back(line);
}

void TextLayout::PlaceLines(const TextStyle& style, Vec2 box) {
    float width = 0;
    float height = 0;
    for (Line& line : lines) {
        if (&line != &lines.front()) height += (style.lineSpacing - 1) * LINE_HEIGHT * line.emSize;
        // Baselines are first measured down from 0, then moved by the top of the block once the
        // total height is known.
        line.baseline = -height - ASCENT * line.emSize;
        height += LINE_HEIGHT * line.emSize;
        width = std::max(width, line.width);
    }

    // A block 40 high in the middle of a box of 100 has its top at 100 - 60 * 0.5 = 70. With a
    // side of 0 the same formula centres it on the edge.
    const float top = box.y - (box.y - height) * LeadingShare(style.verticalAlign);
    const float left = (box.x - width) * LeadingShare(style.align);
    bounds = {{left, top - height}, {left + width, top}};
    for (Line& line : lines) {
        // The first character's alignment decides for the whole line; an align tag later in the
        // line has no effect on it.
        const float share = LeadingShare(line.first < line.end ? styled.styles[line.first].align : style.align);
        // Without a box width, lines are aligned within the widest line instead.
        line.left = box.x > 0 ? (box.x - line.width) * share : left + (width - line.width) * share;
        line.baseline += top;
    }
}

std::string TextLayout::PlainText() const {
    std::u32string plain = styled.characters;
    std::erase(plain, SOFT_HYPHEN);
    return EncodeUtf8(plain);
}

std::string WithoutSoftHyphens(std::string_view text) {
    std::u32string plain = DecodeUtf8(text);
    std::erase(plain, SOFT_HYPHEN);
    return EncodeUtf8(plain);
}

bool TextLayout::HasMissingGlyph() const {
    // Index 0 counts only with a font; a character without one draws nothing and is not missing.
    return std::ranges::any_of(glyphs, [](const ShapedGlyph& glyph) { return glyph.font && glyph.index == 0; });
}

Rect TextLayout::Caret(int index) const {
    if (lines.empty()) return {};
    // The index at a line's end belongs to the next line. The search leaves out the last line,
    // which serves as the fallback for larger indices.
    const Line& line = *std::find_if(lines.begin(), lines.end() - 1, [&](const Line& l) { return index < l.end; });
    float x = line.left;
    for (int i = line.first; i < std::min(index, line.end); ++i) x += Advance(i);
    return {{x, line.baseline - DESCENT * line.emSize}, {x, line.baseline + ASCENT * line.emSize}};
}

int TextLayout::CaretIndexAt(Vec2 point) const {
    if (lines.empty()) return 0;
    const Line& line = *std::find_if(lines.begin(), lines.end() - 1,
                                     [&](const Line& l) { return point.y >= l.baseline - DESCENT * l.emSize; });
    // On any line but the last, its end index would put the caret on the next line, so the
    // furthest choice is before its last character.
    const int last = &line == &lines.back() ? line.end : line.end - 1;
    int index = line.first;
    // Passes a character once the point is beyond its middle: with advances of 10 from 0, a point
    // at 14 gives index 1.
    for (float x = line.left; index < last && point.x > x + Advance(index) / 2; ++index) x += Advance(index);
    return index;
}

void TextLayout::Draw(DrawList& list, Vec2 origin, Color color, const TextOutline& outline) const {
    const Color rimColor = outline.color.WithAlpha(outline.color.a * color.a);
    // The rim of the whole text goes first, so that no glyph's rim covers its neighbour's ink.
    if (rimColor.a > 0 && outline.width > 0) DrawGlyphs(list, origin, rimColor, outline.width);
    DrawGlyphs(list, origin, color, 0);
}

std::vector<ShapedGlyph> TextLayout::InkedGlyphs() const {
    std::vector<ShapedGlyph> inked;
    for (const Line& line : lines) {
        for (int i = line.first; i < line.end; ++i) {
            // Must match the test in DrawGlyphs, or this list would differ from what is drawn.
            if (glyphs[i].font && !IsBlank(styled.characters[i]) && IsShown(line, i)) inked.push_back(glyphs[i]);
        }
    }
    return inked;
}

bool TextLayout::IsSoftHyphen(int index) const {
    return styled.characters[index] == SOFT_HYPHEN;
}

bool TextLayout::EndsWithHyphen(const Line& line) const {
    return line.end > line.first && IsSoftHyphen(line.end - 1);
}

bool TextLayout::IsShown(const Line& line, int index) const {
    return !IsSoftHyphen(index) || index == line.end - 1;
}

float TextLayout::Advance(int index) const {
    return IsSoftHyphen(index) ? 0 : GlyphAdvance(index);
}

void TextLayout::DrawGlyphs(DrawList& list, Vec2 origin, Color color, float rim) const {
    for (const Line& line : lines) {
        Vec2 pen = origin + Vec2(line.left, line.baseline);
        // The pen moves in the loop header, so characters that are not drawn still take their
        // room.
        for (int i = line.first; i < line.end; pen.x += Advance(i++)) {
            const CharacterStyle& style = styled.styles[i];
            // Colour tags do not affect the rim. In the ink pass their alpha is multiplied: 0.5 in
            // a text at 0.5 gives 0.25.
            const Color ink = style.color && rim == 0 ? style.color->WithAlpha(style.color->a * color.a) : color;

            if (glyphs[i].font && !IsBlank(styled.characters[i]) && IsShown(line, i)) {
                const float spread = rim + (style.bold ? BOLD_SPREAD : 0);
                DrawGlyph(list, glyphs[i], {pen, EmSize(i), style.italic ? ITALIC_SLANT : 0, spread, ink});
            }
            // Stands outside the glyph test so that the strike runs on through blanks.
            if (style.struck) {
                list.AddRect({pen + Vec2(0, STRIKE_BOTTOM * EmSize(i)), pen + Vec2(Advance(i), STRIKE_TOP * EmSize(i))},
                             ink);
            }
        }
    }
}

}  // namespace engine
