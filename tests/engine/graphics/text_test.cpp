/*
 * Checks text from bytes to screen: UTF-8 decoding, rich text tags, line breaking, fitting, caret
 * positions and text placed in the world. Many layout figures rest on size 20, where a line is 25
 * high and a Chinese character 20 wide; Latin widths are measured with WidthOf instead.
 */
#include "engine/graphics/camera.h"
#include "engine/text/utf8.h"
#include "engine/text/world_text.h"
#include "support/engine_test.h"

namespace engine {
namespace {

constexpr TextStyle PLAIN{.size = 20, .align = TextAlign::Left, .verticalAlign = VerticalAlign::Top};

float WidthOf(std::string_view text) {
    return TextLayout(text, PLAIN).Size().x;
}

/// The text with "|" where a new line begins.
std::string Wrapped(std::string_view text, float width) {
    const TextLayout layout(text, PLAIN, {width, 0});
    std::u32string marked = DecodeUtf8(text);
    // Goes backwards so that an inserted mark does not shift the indices still to be visited.
    // Caret indices must match the decoded text, so the text may hold no tags.
    for (int i = layout.CharacterCount() - 1; i > 0; --i) {
        if (layout.Caret(i).min.y != layout.Caret(i - 1).min.y) marked.insert(i, 1, U'|');
    }
    return EncodeUtf8(marked);
}

TEST(Utf8, RoundTripsAndReplacesMalformedBytes) {
    EXPECT_EQ(DecodeUtf8("aé寿🍣"), U"aé寿🍣");
    EXPECT_EQ(EncodeUtf8(U"aé寿🍣"), "aé寿🍣");
    // A stray continuation byte, a sequence cut short and an overlong form each become one
    // replacement character.
    EXPECT_EQ(DecodeUtf8("\x80-\xE5\xAF-\xC0\xAF"), U"\uFFFD-\uFFFD-\uFFFD");
}

TEST(RichText, TagsNestMayStayOpenAndOtherBracketsAreText) {
    // Closing the inner colour brings back red for c. The unclosed bold lasts to the end, and the
    // unmatched closing tag vanishes.
    const StyledText text =
        ParseRichText("<color=red>a<color=#00F><b>b</color>c</color></i><size=50%><align=\"right\">d 1<2 <u>", PLAIN);
    EXPECT_EQ(text.characters, U"abcd 1<2 <u>");
    EXPECT_EQ(text.styles[0].color, colors::RED);
    EXPECT_EQ(text.styles[1].color, colors::BLUE);
    EXPECT_EQ(text.styles[2].color, colors::RED);
    EXPECT_FALSE(text.styles[0].bold);
    const CharacterStyle& last = text.styles[3];
    EXPECT_TRUE(last.bold && !last.color && last.scale == 0.5f && last.align == TextAlign::Right);

    EXPECT_EQ(ParseRichText("<b>", {.richText = false}).characters, U"<b>");
}

TEST(TextLayout, BreaksLinesWhereEachScriptAllows) {
    EXPECT_EQ(Wrapped("fresh tuna roll", WidthOf("fresh tuna")), "fresh tuna |roll");
    EXPECT_EQ(Wrapped("a\n\nb", 500), "a\n|\n|b");
    EXPECT_EQ(Wrapped("欢迎光临寿司店", 61), "欢迎光|临寿司|店");
    // Three characters would fit in 61, but the full stop may not begin a line, so the one before
    // it moves down too.
    EXPECT_EQ(Wrapped("お寿司。どうぞ", 61), "お寿|司。ど|うぞ");
    // Korean breaks at the space, not inside the word, though two of its syllables would still
    // fit.
    EXPECT_EQ(Wrapped("어서 오세요", WidthOf("어서 오세")), "어서 |오세요");
    EXPECT_EQ(Wrapped("mmm", 1), "m|m|m");
}

TEST(TextLayout, ShrinksToFitOrReportsOverflow) {
    const Vec2 box(WidthOf("Geschirrspüler") * 0.8f, 60);
    EXPECT_TRUE(TextLayout("Geschirrspüler", PLAIN, box).Overflows());
    EXPECT_TRUE(TextLayout("a\nb\nc", PLAIN, box).Overflows());

    TextStyle shrinking = PLAIN;
    shrinking.minSize = 10;
    const TextLayout fitted("Geschirrspüler", shrinking, box);
    EXPECT_FALSE(fitted.Overflows());
    EXPECT_EQ(fitted.LineCount(), 1);
    // The box has 0.8 of the width needed at size 20, so the largest size that fits is about 16. A
    // minimum of 18 therefore overflows.
    EXPECT_NEAR(fitted.FontSize(), 15.5f, 0.5f);

    shrinking.minSize = 18;
    EXPECT_TRUE(TextLayout("Geschirrspüler", shrinking, box).Overflows());
}

/// A soft hyphen takes no room and draws nothing, unless a line ends at it: there it is a hyphen.
TEST(TextLayout, BreaksALongWordAtItsSoftHyphen) {
    const std::string word = "Wasabi\u00ADwurzel";
    const float whole = WidthOf("Wasabiwurzel");
    const float hyphenated = WidthOf("Wasabi-");
    // Each half has 6 inked letters, so 12 on one line and 13 once the hyphen shows. The broken
    // lines are as wide as "Wasabi-", the hyphen included.
    const struct {
        float width;
        int lines;
        float widest;
        int inked;
    } cases[] = {{whole + 1, 1, whole, 12}, {whole - 1, 2, hyphenated, 13}, {hyphenated + 1, 2, hyphenated, 13}};
    for (const auto& [width, lines, widest, inked] : cases) {
        const TextLayout layout(word, PLAIN, {width, 0});
        EXPECT_EQ(layout.LineCount(), lines) << width;
        EXPECT_NEAR(layout.Size().x, widest, 0.01f) << width;
        EXPECT_EQ(static_cast<int>(layout.InkedGlyphs().size()), inked) << width;
        EXPECT_FALSE(layout.Overflows() || layout.HasMissingGlyph()) << width;
        EXPECT_EQ(layout.PlainText(), "Wasabiwurzel");
    }
    // Shrinking first tries the size it was given, broken where the word allows.
    TextStyle shrinking = PLAIN;
    shrinking.minSize = 10;
    // Two lines of 25 fit in the height of 60, so the size stays at 20.
    EXPECT_EQ(TextLayout(word, shrinking, {whole * 0.8f, 60}).FontSize(), PLAIN.size);
}

TEST(TextLayout, AlignsInItsBoxAndStepsTheCaretByCodePoint) {
    const TextLayout layout("寿司\n店", {.size = 20, .align = TextAlign::Right}, {100, 100});
    // Two lines, 50 high, are centred in 100, so y runs from 25 to 75 with the first line on top.
    // The wider line starts at 100 - 40 = 60.
    EXPECT_EQ(layout.Bounds(), (Rect{{60, 25}, {100, 75}}));
    EXPECT_EQ(layout.Caret(1), (Rect{{80, 50}, {80, 75}}));
    EXPECT_EQ(layout.Caret(4), (Rect{{100, 25}, {100, 50}}));
    EXPECT_EQ(layout.CaretIndexAt({75, 60}), 1);
    // Points outside go to the nearest line and end: above right gives the place before the
    // newline, below left the start of the last line.
    EXPECT_EQ(layout.CaretIndexAt({500, 500}), 2);
    EXPECT_EQ(layout.CaretIndexAt({0, -500}), 3);
}

TEST(TextLayout, FallsBackGlyphByGlyphAndFlagsWhatNoFontHas) {
    EXPECT_FALSE(TextLayout("Größe ñ œ ğİş ã Суши żółć ¥ 寿司 壽 すし 초밥 ✓ ★ →\n", PLAIN).HasMissingGlyph());
    EXPECT_TRUE(TextLayout("a\U0010FFFD", PLAIN).HasMissingGlyph());
}

using WorldTextTest = EngineTest;

TEST_F(WorldTextTest, FollowsChangesAndKnowsWhereItIsOnScreen) {
    auto& camera = Spawn<Camera>();
    camera.orthographicSize = 8;
    WorldText& text = AddWorldText(GameObject::Create("Root"), "Price", "寿司", {2, 0}, 40);
    // Two units right of the centre is 2 * 67.5 = 135 pixels. At size 40 the text is 80 by 50,
    // centred there.
    EXPECT_THAT(text.ScreenRect()->min, IsNear(Vec2(960 + 135 - 40, 540 - 25)));

    text.SetText("寿司店");
    EXPECT_THAT(text.ScreenRect()->Size(), IsNear(Vec2(120, 50)));
    // Only two characters of 40 fit in a width of 100, so the third wraps: 80 wide, two lines of
    // 50.
    EXPECT_THAT(text.PreferredSize(100), IsNear(Vec2(80, 100)));
    text.SetFontSize(20);
    EXPECT_THAT(text.PreferredSize(100), IsNear(Vec2(60, 25)));

    camera.SetPosition({50, 0, 0});
    // The view reaches about 14.2 units to each side of x 50, far from the text at 2.
    EXPECT_FALSE(text.IsVisible());
}

}  // namespace
}  // namespace engine
