#pragma once
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/text/font.h"
#include "engine/text/rich_text.h"
#include "engine/text/text_style.h"

namespace engine {

class DrawList;

/// A text shaped, broken into lines and aligned in a box. Lengths are in the unit of the style's size; positions are
/// from the bottom left corner of the box, y up. Characters are counted in code points, without tags.
class TextLayout {
public:
    static constexpr float LINE_HEIGHT = 1.25f;  ///< In ems.

    TextLayout() = default;
    /// A side of the box that is 0 sets no limit, and the text is aligned on that edge.
    TextLayout(std::string_view text, const TextStyle& style, Vec2 box = {});

    /// The room the lines take.
    const Rect& Bounds() const { return bounds; }
    Vec2 Size() const { return bounds.Size(); }
    /// The size of the font after shrinking.
    float FontSize() const { return fontSize; }
    int LineCount() const { return static_cast<int>(lines.size()); }
    int CharacterCount() const { return static_cast<int>(glyphs.size()); }
    /// Those of its glyphs that drawing it inks, as it may, shown or not: not blanks, nor what no font draws.
    std::vector<ShapedGlyph> InkedGlyphs() const;
    /// The text without its tags, as it reads: see `WithoutSoftHyphens`.
    std::string PlainText() const;

    /// Whether the text sticks out of the box, or a word had to be cut in two to keep it in.
    bool Overflows() const { return overflows; }
    bool HasMissingGlyph() const;

    /// A rectangle of no width and the height of the line, before the character of that index or after the last.
    Rect Caret(int index) const;
    /// The caret index nearest to a point.
    int CaretIndexAt(Vec2 point) const;

    /// Draws with the box's bottom left corner at `origin`. Colour tags replace `color` but keep its alpha.
    void Draw(DrawList& list, Vec2 origin, Color color, const TextOutline& outline = {}) const;

private:
    struct Line {
        int first = 0;
        int end = 0;
        float width = 0;   ///< Without trailing blanks.
        float emSize = 0;  ///< Of its largest character.
        float left = 0;
        float baseline = 0;
    };

    void Arrange(const TextStyle& style, Vec2 box, std::string_view breaks);
    void BreakLines(float maxWidth, std::string_view breaks);
    void AddLine(int first, int end);
    void PlaceLines(const TextStyle& style, Vec2 box);
    void DrawGlyphs(DrawList& list, Vec2 origin, Color color, float rim) const;
    float EmSize(int index) const { return fontSize * styled.styles[index].scale; }
    /// A soft hyphen takes no room, unless it ends a line.
    float Advance(int index) const;
    float GlyphAdvance(int index) const { return glyphs[index].advance * EmSize(index); }
    bool IsSoftHyphen(int index) const;
    bool EndsWithHyphen(const Line& line) const;
    bool IsShown(const Line& line, int index) const;

    StyledText styled;
    std::vector<ShapedGlyph> glyphs;
    std::vector<Line> lines;
    Rect bounds;
    float fontSize = 0;
    bool overflows = false;
};

/// The text as it reads, without the soft hyphens that mark where a long word may break.
std::string WithoutSoftHyphens(std::string_view text);

}  // namespace engine
