#include <limits>

#include "driver/eventually.h"
#include "engine/base/random.h"
#include "engine/base/startup_error.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/cover.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/opengl/gl.h"
#include "engine/graphics/opengl/rasterizer.h"
#include "engine/graphics/read_ahead.h"
#include "engine/graphics/scene_drawing.h"
#include "engine/graphics/scene_painter.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/screenshot.h"
#include "engine/graphics/skeleton/skeleton.h"
#include "engine/graphics/skeleton/skeleton_renderer.h"
#include "engine/graphics/sprite_mask.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/scene/search.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/world_text.h"
#include "engine/time/real_clock.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/skeleton_graphic.h"
#include "support/engine_test.h"
#include "support/window_pixels.h"

namespace engine {
namespace {

using playtest::Eventually;

using namespace colors;
using namespace std::chrono_literals;

MATCHER_P(Shows, color, "") {
    const Pixel wanted = ToPixel(color);
    *result_listener << "which is #" << ToColor(arg).ToHex();
    return std::abs(arg.r - wanted.r) <= 2 && std::abs(arg.g - wanted.g) <= 2 && std::abs(arg.b - wanted.b) <= 2;
}

/// Textures are taken at a tenth of the frame's size, where a world unit is ten pixels. A window's frames run on a
/// clock that stands still unless a test moves it on: none waits for the loader's threads, only its bytes limit what it
/// sends, and what it holds it holds until what it waits for is there.
class DrawingTest : public EngineTest {
protected:
    DrawingTest() { camera.orthographicSize = 5.4f; }

    SpriteRenderer& AddSquare(Color color, Vec2 position = {}, float side = 2) {
        SpriteRenderer& square = AddSprite(root, "Square", WhiteSprite(), position);
        square.SetColor(color);
        square.Object().SetLocalScale(side);
        return square;
    }

    static Pixel At(Vec2 screenPoint, const Bitmap& shot) {
        return shot.At(FloorToInt(screenPoint.x / 10), FloorToInt(screenPoint.y / 10));
    }
    Pixel Seen(float x, float y) const { return At(camera.WorldToScreen(Vec2(x, y)), CaptureFrame(192, 108)); }

    /// Four units wide: red on the left, blue on the right.
    static SpritePtr TwoTone(Vec2 pivot = {0.5f, 0.5f}) {
        return MakeSprite(PaintBitmap(40, 20, [](int x, int) { return x < 20 ? RED : BLUE; }), 10, pivot);
    }

    static Bitmap Noise(int width, int height) {
        return PaintBitmap(width, height, [](int x, int y) {
            const unsigned bits = (x * 73856093u) ^ (y * 19349663u);
            return Color{(bits & 255) / 255.f, (bits >> 8 & 255) / 255.f, 0.5f, 1};
        });
    }

    DrivenClock clock;
    Camera& camera = Spawn<Camera>("Camera");
    GameObject& root = GameObject::Create("Root");
};

TEST_F(DrawingTest, SpritesSortByLayerThenOrderThenDepthThenAge) {
    SpriteRenderer& red = AddSquare(RED);
    SpriteRenderer& blue = AddSquare(BLUE);
    EXPECT_THAT(Seen(0, 0), Shows(BLUE));
    red.SetPosition({0, 0, -1});
    EXPECT_THAT(Seen(0, 0), Shows(RED));
    blue.sortingOrder = 1;
    EXPECT_THAT(Seen(0, 0), Shows(BLUE));
    red.sortingLayer = 1;
    EXPECT_THAT(Seen(0, 0), Shows(RED));
    red.SetEnabled(false);
    EXPECT_THAT(Seen(0, 0), Shows(BLUE));
}

TEST_F(DrawingTest, DrawOrderHoldsForExtremeNumbersAndKeepsAgeAmongTies) {
    constexpr int MOST = std::numeric_limits<int>::max();
    constexpr int LEAST = std::numeric_limits<int>::min();
    const int layers[] = {LEAST, -1, 0, 1, 300, MOST};
    const int orders[] = {LEAST, -256, -1, 0, 1, 255, 256, 65536, MOST};
    const float depths[] = {-1e30f, -1, -1e-30f, -0.f, 0, 1e-30f, 0.5f, 1, 1e30f};

    // Left to right in the order they are made, so that where a quad lies tells whose it is. Roots, so that -0 stays
    // -0.
    struct Made {
        int layer;
        int order;
        float depth;
        int age;
    };
    std::vector<Made> made;
    for (int age = 0; age < 400; ++age) {
        const Made& sprite = made.emplace_back(Random::Pick(layers), Random::Pick(orders), Random::Pick(depths), age);
        auto& renderer =
            GameObject::Create("Square", nullptr, {-9 + age * 0.04f, 0, sprite.depth}).AddComponent<SpriteRenderer>();
        renderer.sprite = WhiteSprite();
        renderer.sortingLayer = sprite.layer;
        renderer.sortingOrder = sprite.order;
    }
    std::ranges::stable_sort(made, [](const Made& a, const Made& b) {
        return std::tuple(a.layer, a.order, -a.depth) < std::tuple(b.layer, b.order, -b.depth);
    });

    DrawList list;
    DrawScene(list);
    ASSERT_EQ(list.Quads().size(), made.size());
    std::vector<float> lefts;
    for (const Quad& quad : list.Quads()) lefts.push_back(quad[0].position.x);
    std::vector<float> byAge = lefts;
    std::ranges::sort(byAge);
    for (std::size_t i = 0; i < made.size(); ++i) {
        EXPECT_EQ(lefts[i], byAge[made[i].age])
            << i << ": layer " << made[i].layer << ", order " << made[i].order << ", depth " << made[i].depth;
    }
}

TEST_F(DrawingTest, PivotFlipAndRotationPlaceTheSpriteAndItsBounds) {
    SpriteRenderer& bar = AddSprite(root, "Bar", TwoTone({0, 0.5f}));
    EXPECT_THAT(Seen(1, 0), Shows(RED));
    EXPECT_THAT(Seen(3, 0), Shows(BLUE));

    bar.flipX = true;
    EXPECT_THAT(Seen(-3, 0), Shows(BLUE));
    EXPECT_EQ(bar.Bounds(), (Rect{{-4, -1}, {0, 1}}));

    bar.Object().SetRotation(90);
    EXPECT_THAT(Seen(0, -3), Shows(BLUE));
    EXPECT_THAT(bar.Bounds().min, IsNear(Vec2(-1, -4)));
}

TEST_F(DrawingTest, TintIsClampedAndAlphaBlends) {
    camera.background = BLUE;
    AddSquare({3, 0, -1, 0.5f});
    EXPECT_THAT(Seen(0, 0), Shows(Color{0.5f, 0, 0.5f}));
}

TEST_F(DrawingTest, TransparentBlackLeavesNoDarkFringe) {
    camera.background = WHITE;
    const SpritePtr dot =
        MakeSprite(PaintBitmap(3, 3, [](int x, int y) { return x == 1 && y == 1 ? WHITE : CLEAR; }), 1);
    AddSprite(root, "Dot", dot);
    EXPECT_THAT(Seen(0.5f, 0), Shows(WHITE));
}

TEST_F(DrawingTest, FineStripesDrawnSmallAreEvenGrey) {
    AddSprite(root, "Stripes", MakeSprite(PaintBitmap(256, 256, [](int x, int) { return x % 2 ? WHITE : BLACK; }), 73));
    for (const float x : {-0.3f, -0.2f, 0.f, 0.1f, 0.4f}) EXPECT_THAT(Seen(x, 0), Shows(GRAY)) << x;
}

/// A texture drawn large enough samples only its largest mipmap level. Drawing a tiny copy in the same batch makes
/// every level readable, and the large one must look the same either way.
TEST_F(DrawingTest, SkippingUnreadMipmapLevelsChangesNoPixel) {
    const SpritePtr noise = MakeSprite(
        PaintBitmap(64, 64,
                    [](int x, int y) {
                        const unsigned bits = (x * 73856093u) ^ (y * 19349663u);
                        return Color{(bits & 255) / 255.f, (bits >> 8 & 255) / 255.f, (bits >> 16 & 255) / 255.f, 1};
                    }),
        1);
    constexpr float PIXELS_PER_UNIT = 0.1f;  // At 192 x 108.
    const auto shoot = [&](float texelsPerPixel, float degrees, bool withTinyCopy) {
        DrawList list;
        list.SetTransform(Affine::From(Screen::SIZE / 2.f, degrees, Vec2(1)));
        list.AddSprite(*noise, Rect::Around({}, Vec2(64 / texelsPerPixel / PIXELS_PER_UNIT)), WHITE);
        list.SetTransform(Affine::From({5, 5}, 0, Vec2(1)));
        if (withTinyCopy) list.AddSprite(*noise, Rect::Around({}, Vec2(10)), WHITE);
        Bitmap shot = Rasterize(list, 192, 108);
        shot.At(0, 0) = {};
        return shot;
    };
    for (const float texelsPerPixel : {0.75f, 1.2f, 4 / 3.f, 1.45f, 2.f}) {
        for (const float degrees : {0.f, 30.f}) {
            const Bitmap alone = shoot(texelsPerPixel, degrees, false);
            const Bitmap inBatchWithTinyCopy = shoot(texelsPerPixel, degrees, true);
            EXPECT_TRUE(std::ranges::equal(alone.Data(), inBatchWithTinyCopy.Data()))
                << texelsPerPixel << " texels a pixel, turned " << degrees;
        }
    }
}

TEST_F(DrawingTest, NineSliceKeepsItsBordersAndShrinksToNothing) {
    Sprite framed = *MakeSprite(PaintBitmap(30, 30, [](int x, int) { return x < 10 || x >= 20 ? RED : BLUE; }), 10);
    framed.border = {10, 10, 10, 10};
    SpriteRenderer& panel = AddSprite(root, "Panel", std::make_shared<Sprite>(framed));
    panel.size = Vec2(12, 3);
    EXPECT_THAT(Seen(5.5f, 0), Shows(RED));
    EXPECT_THAT(Seen(4, 0), Shows(BLUE));

    panel.size = Vec2(1, 3);
    EXPECT_THAT(Seen(0.25f, 0), Shows(RED));
    EXPECT_THAT(Seen(0.75f, 0), Shows(BLACK));

    panel.size = Vec2(0, 3);
    DrawList list;
    DrawScene(list);
    EXPECT_TRUE(list.Quads().empty());
}

TEST_F(DrawingTest, MaskedSpriteShowsOnlyInsideItsMask) {
    auto& mask = Spawn<SpriteMask>("Mask", {1, 0, 0});
    mask.sprite = MakeSprite(PaintBitmap(20, 20, [](int, int y) { return y < 10 ? WHITE : CLEAR; }), 10);
    AddSquare(RED, {}, 8).mask = mask;
    AddSquare(BLUE, {6, 0});
    EXPECT_THAT(Seen(1, -0.5f), Shows(RED));
    EXPECT_THAT(Seen(1, 0.5f), Shows(BLACK));
    EXPECT_THAT(Seen(-1, -0.5f), Shows(BLACK));
    EXPECT_THAT(Seen(6, 0), Shows(BLUE));
}

TEST_F(DrawingTest, EditedPixelsShowBottomRowFirst) {
    const auto texture = std::make_shared<Texture>(Bitmap(2, 2, ToPixel(RED)));
    AddSprite(root, "Canvas", MakeSprite(texture, 1));
    EXPECT_THAT(Seen(-0.8f, -0.8f), Shows(RED));
    texture->EditPixels().At(0, 0) = ToPixel(BLUE);
    EXPECT_THAT(Seen(-0.8f, -0.8f), Shows(BLUE));
    EXPECT_THAT(Seen(-0.8f, 0.8f), Shows(RED));
}

TEST_F(DrawingTest, CamerasDrawTheirLayersInTheirViewportsByDepth) {
    auto& inset = Spawn<Camera>("Inset");
    inset.depth = 1;
    inset.viewport = {{0.5f, 0}, {1, 1}};
    inset.cullingMask = {Layer::UI};
    camera.cullingMask = ~inset.cullingMask;
    AddSquare(BLUE, {}, 100).Object().SetLayer(Layer::UI);
    AddSquare(RED, {}, 100);

    EXPECT_EQ(Camera::Main(), &camera);
    EXPECT_THAT(Seen(-1, 0), Shows(RED));
    EXPECT_THAT(Seen(1, 0), Shows(BLUE));
    inset.depth = -1;
    EXPECT_THAT(Seen(1, 0), Shows(RED));
}

TEST_F(DrawingTest, WhatNoCameraSeesIsNotDrawn) {
    AddSquare(RED, {10.5f, 0});
    AddSquare(RED, {10.7f, 0});
    DrawList list;
    DrawScene(list);
    EXPECT_EQ(list.Quads().size(), 1);
}

TEST_F(DrawingTest, FillsShowTheirShareOfASprite) {
    using enum Fill::Method;
    const struct {
        Fill fill;
        Vec2 shown;
        Vec2 hidden;
    } cases[] = {
        {{FromLeft, 0.6f}, {0.55f, 0.5f}, {0.65f, 0.5f}},    {{FromRight, 0.6f}, {0.45f, 0.5f}, {0.35f, 0.5f}},
        {{FromBottom, 0.3f}, {0.2f, 0.25f}, {0.2f, 0.35f}},  {{Clockwise, 0.3f}, {0.9f, 0.45f}, {0.9f, 0.3f}},
        {{Anticlockwise, 0.3f}, {0.1f, 0.9f}, {0.9f, 0.9f}},
    };
    for (const auto& [fill, shown, hidden] : cases) {
        for (const bool sliced : {false, true}) {
            DrawList list;
            sliced ? list.AddSliced(*TwoTone(), Screen::FRAME, WHITE, 1, fill)
                   : list.AddFilled(*TwoTone(), Screen::FRAME, WHITE, fill);
            const Bitmap shot = Rasterize(list, 192, 108);
            EXPECT_THAT(At(shown * Screen::SIZE, shot), Shows(shown.x < 0.5f ? RED : BLUE)) << EnumName(fill.method);
            EXPECT_THAT(At(hidden * Screen::SIZE, shot), Shows(BLACK)) << EnumName(fill.method);
        }
    }
}

TEST_F(DrawingTest, NestedClipsIntersectAndUnwind) {
    DrawList list;
    list.PushClip({{0, 0}, {1000, 1080}});
    list.PushClip({{500, 0}, {1920, 1080}});
    list.AddRect(Screen::FRAME, RED);
    list.PopClip();
    list.AddRect({{0, 0}, {1920, 100}}, BLUE);
    const Bitmap shot = Rasterize(list, 192, 108);
    EXPECT_THAT(At({700, 500}, shot), Shows(RED));
    EXPECT_THAT(At({300, 500}, shot), Shows(BLACK));
    EXPECT_THAT(At({300, 50}, shot), Shows(BLUE));
    EXPECT_THAT(At({1200, 50}, shot), Shows(BLACK));
}

TEST_F(DrawingTest, TextIsInkedInItsTagColoursWithinItsOutline) {
    WorldText& text = AddWorldText(root, "Text", "<color=#FF0000>\u25A0", {}, 300);
    text.outline = {BLUE, 0.15f};
    const Bitmap shot = CaptureFrame(192, 108);
    std::vector<Pixel> bands;
    for (int x = 0; x < 96; ++x) {
        const Pixel pixel = shot.At(x, 54);
        if (pixel == shot.At(x + 1, 54) && (bands.empty() || bands.back() != pixel)) bands.push_back(pixel);
    }
    EXPECT_THAT(bands, testing::ElementsAre(Shows(BLACK), Shows(BLUE), Shows(RED)));
}

TEST_F(DrawingTest, SkeletonsShowInTheWorldAndUnderAnOverlayThatCoversIt) {
    const SkeletonData figure{.bones = {{"arm", "", {200, 0}}},
                              .slots = {{"hand", "arm"}},
                              .skins = {{"default", {{"hand", MakeSprite(Bitmap(50, 50, ToPixel(WHITE)))}}}}};
    root.AddComponent<Skeleton>().SetData(figure);
    auto& inWorld = root.AddComponent<SkeletonRenderer>();
    inWorld.pixelsPerUnit = camera.PixelsPerUnit();
    inWorld.sortingOrder = 100;
    inWorld.SetColor(RED);
    EXPECT_THAT(Seen(2, 0), Shows(RED));
    EXPECT_THAT(Seen(1.6f, 0), Shows(BLACK));

    GameObject& button =
        GameObject::Create("Canvas").AddComponent<Canvas>(Canvas::Mode::Overlay).Object().AddChild("Button");
    button.AddComponent<Skeleton>().SetData(figure);
    button.AddComponent<SkeletonGraphic>().SetColor(BLUE);
    Step();
    EXPECT_THAT(Seen(2, 0), Shows(BLUE));
}

TEST_F(DrawingTest, ScreenshotIsLetterboxedAndReportsFailure) {
    camera.background = RED;
    AddSquare(BLUE, {0, 5});
    const std::string path = dataFolder.Path() + "/shot.png";
    ASSERT_TRUE(Screenshot(path, 192, 192));
    const Bitmap shot = Bitmap::LoadPng(path);
    EXPECT_THAT(shot.At(96, 41), Shows(BLACK));
    EXPECT_THAT(shot.At(96, 42), Shows(RED));
    EXPECT_THAT(shot.At(96, 149), Shows(BLUE));
    EXPECT_THAT(shot.At(96, 150), Shows(BLACK));
    // Written as every other file is, so a missing folder is made.
    EXPECT_TRUE(Screenshot(dataFolder.Path() + "/shots/small.png", 16, 9));
    EXPECT_EQ(Bitmap::LoadPng(dataFolder.Path() + "/shots/small.png").Width(), 16);
    EXPECT_FALSE(Screenshot(path + "/shot.png", 16, 9));
}

TEST_F(DrawingTest, BakedTexturesHaveTheirNominalSizeAndAreReadLate) {
    const std::string path = dataFolder.Path() + "/baked.png";
    const SpritePtr sprite = MakeSprite(std::make_shared<Texture>(path, 30, 15));
    EXPECT_THROW(sprite->PixelAt({0.5f, 0.5f}), StartupError);

    ASSERT_TRUE(PaintBitmap(40, 20, [](int x, int) { return x < 22 ? RED : CLEAR; }).SavePng(path));
    EXPECT_EQ(sprite->texture->Pixels().Width(), 30);
    EXPECT_EQ(sprite->texture->Pixels().At(16, 0), (Pixel{255, 0, 0, 128}));
    EXPECT_EQ(sprite->PixelAt({0.9f, 0.5f}).a, 0);
}

/// A window's frame does not wait long for a texture read from its file; once the texture is there, large or drawn
/// small enough for its mipmaps, the window shows what a screenshot does.
TEST_F(DrawingTest, AWindowShowsBakedTexturesAsAScreenshotDoesOnceTheyAreRead) {
    const std::string path = dataFolder.Path() + "/noise.png";
    ASSERT_TRUE(Noise(64, 64).SavePng(path));
    const SpritePtr noise = MakeSprite(std::make_shared<Texture>(path, 64, 64), 10);
    SpriteRenderer& large = AddSprite(root, "Large", noise, {-3, 0});
    AddSprite(root, "Small", noise, {5, 0}).Object().SetLocalScale(0.2f);
    large.Object().SetLocalScale(1.2f);
    const Bitmap screenshot = CaptureFrame(192, 108);

    // In the screenshots' context, which taking one has made current.
    opengl::Rasterizer window(opengl::TextureCache::Frames::Timely);
    DrawList list;
    DrawScene(list);
    EXPECT_TRUE(
        Eventually([&] { return std::ranges::equal(window.DrawToBitmap(list, 192, 108).Data(), screenshot.Data()); }));
    EXPECT_EQ(window.Textures().Tallied().count, window.Textures().CopyCount()) << "each sent once, with its levels";
}

/// A window's frame tells how many of its textures it left out, not yet on the graphics card, and the rasterizer
/// tells, asking for none, whether the card holds all that a list would show: a texture wholly hidden by a later
/// opaque one need not be there.
TEST_F(DrawingTest, AWindowTellsWhatItsFrameLeftOutAndWhetherTheCardHoldsAllThatAListShows) {
    const auto baked = [this](const char* name, const Bitmap& pixels, int nominalWidth, int nominalHeight) {
        const std::string path = dataFolder.Path() + "/" + name + ".png";
        EXPECT_TRUE(pixels.SavePng(path));
        return std::make_shared<Texture>(path, nominalWidth, nominalHeight);
    };
    const TexturePtr slow = baked("slow", Noise(2048, 1024), 64, 32);
    SpriteRenderer& picture = AddSprite(root, "Slow", MakeSprite(slow, 10));
    CaptureFrame(16, 9);  // Makes the screenshots' context current.
    opengl::Rasterizer window(opengl::TextureCache::Frames::Timely);
    DrawList list;
    DrawScene(list);
    EXPECT_FALSE(window.Holds(list, 192, 108));
    window.DrawToBitmap(list, 192, 108);
    EXPECT_EQ(window.MissingTextures(), 1u) << "far too large to be read in a frame";
    ASSERT_TRUE(Eventually([&] {
        window.DrawToBitmap(list, 192, 108);
        return window.Holds(list, 192, 108);
    }));
    window.DrawToBitmap(list, 192, 108);
    EXPECT_EQ(window.MissingTextures(), 0u);
    const std::vector<TexturePtr> shown{slow};
    EXPECT_TRUE(window.Textures().HoldsAll(shown));

    // Under an opaque cover drawn after it, a texture never read is not needed.
    picture.Object().SetActive(false);
    SpriteRenderer& cover =
        AddSprite(root, "Cover", MakeSprite(baked("cover", Bitmap(8, 8, {0, 0, 255, 255}), 8, 8), 1));
    cover.sortingOrder = 1;
    DrawScene(list);
    ASSERT_TRUE(Eventually([&] {
        window.DrawToBitmap(list, 192, 108);
        return window.Holds(list, 192, 108);
    }));
    picture.sprite = MakeSprite(baked("unread", Noise(64, 32), 64, 32), 10);
    picture.Object().SetActive(true);
    DrawScene(list);
    EXPECT_TRUE(window.Holds(list, 192, 108));
    window.DrawToBitmap(list, 192, 108);
    const std::vector<TexturePtr> hidden{picture.sprite->texture};
    EXPECT_FALSE(window.Textures().HoldsAll(hidden)) << "as it is drawn under the cover";
    EXPECT_EQ(window.MissingTextures(), 0u);
}

/// Baked at 4/3 of its nominal size, a texture is held at the size that the window shows it at, and never larger than
/// its file; a window that grows has it read again, and draws the smaller copy until then.
TEST_F(DrawingTest, BakedTexturesAreHeldAtTheSizeTheWindowShowsThem) {
    const std::string path = dataFolder.Path() + "/baked.png";
    ASSERT_TRUE(Bitmap(64, 32, {255, 0, 0, 255}).SavePng(path));
    AddSprite(root, "Baked", MakeSprite(std::make_shared<Texture>(path, 48, 24), 10));
    CaptureFrame(16, 9);  // Makes the screenshots' context current.
    DrawList list;
    DrawScene(list);
    struct Case {
        int windowWidth;
        glm::ivec2 held;
    };
    for (const auto frames : {opengl::TextureCache::Frames::Whole, opengl::TextureCache::Frames::Timely}) {
        opengl::Rasterizer rasterizer(frames);
        bool hasShown = false;  // Until it is first read, a window's frame leaves it out.
        for (const auto& [windowWidth, held] : {Case{480, {12, 6}}, Case{1920, {48, 24}}, Case{2560, {64, 32}}}) {
            const int windowHeight = windowWidth * 9 / 16;
            const auto shows = [&] {
                const Bitmap shot = rasterizer.DrawToBitmap(list, windowWidth, windowHeight);
                return ToColor(shot.At(windowWidth / 2, windowHeight / 2)).r > 0.9f;
            };
            (void)Eventually([&] {
                if (rasterizer.Textures().CopyBytes() == static_cast<std::size_t>(held.x * held.y * 4)) return true;
                const bool isShown = shows();
                EXPECT_TRUE(isShown || !hasShown) << "drawn while it is read again, " << windowWidth << " pixels wide";
                hasShown = hasShown || isShown;
                return false;
            });
            EXPECT_EQ(rasterizer.Textures().CopyBytes(), static_cast<std::size_t>(held.x * held.y * 4))
                << windowWidth << " pixels wide";
            EXPECT_TRUE(shows());
            hasShown = true;
        }
    }
}

/// What an engine draws, reads and makes goes with it, although the art outlasts it: the textures in being, the pixels
/// in main memory and the graphics card's copies are where they were before it.
TEST(EngineEnd, LeavesNoTexturesCopiesOrPixelsBehind) {
    const auto run = [](bool readsArt) {
        const TemporaryFolder folder;
        Engine engine({.dataFolder = folder.Path(), .seed = 1});
        GameObject::Create("Camera", nullptr, {0, 0, -10}).AddComponent<Camera>();
        GameObject& root = GameObject::Create("Root");
        AddSprite(root, "Plate", Art("plates/gold"));
        AddSprite(root, "Made", MakeSprite(Bitmap(8, 8, {0, 0, 255, 255}), 1));
        if (readsArt) {
            EXPECT_EQ(Art("ui/panel_paper")->PixelAt({0.5f, 0.5f}).a, 255);
        }
        engine.Step(1.f / 60);
        CaptureFrame(192, 108);
    };
    run(false);
    const Texture::Census before = Texture::TakeCensus();
    run(true);
    const Texture::Census after = Texture::TakeCensus();
    EXPECT_GT(after.made, before.made);
    EXPECT_EQ(after.made - after.destroyed, before.made - before.destroyed);
    EXPECT_EQ(after.pixelBytes, before.pixelBytes);
    EXPECT_EQ(opengl::TextureCache::AllCopies(), 0u);
}

/// A game at rest, paused or on a menu where nothing moves, would draw the picture already shown sixty times a second.
/// A window draws a frame only when it would show something else: the scene has moved, a texture it shows has changed,
/// or the window has changed size or lost what it showed.
TEST_F(DrawingTest, AWindowDrawsAFrameOnlyWhenItsPictureChanges) {
    camera.background = BLUE;
    const auto texture = std::make_shared<Texture>(PaintBitmap(4, 4, [](int, int) { return RED; }));
    SpriteRenderer& square = AddSprite(root, "Square", MakeSprite(texture, 2));
    const WindowPixels framebuffer;
    const auto pixelAt = &WindowPixels::At;
    ScenePainter window;
    const auto drawnIn = [&](int frames, int width = 192, int height = 108) {
        int drawn = 0;
        for (int frame = 0; frame < frames; ++frame) {
            clock.Advance(std::chrono::milliseconds(16));
            Step();
            drawn += window.Paint(width, height) ? 1 : 0;
        }
        return drawn;
    };
    ASSERT_EQ(drawnIn(1), 1);
    ASSERT_THAT(pixelAt(96, 54), Shows(RED));

    EXPECT_EQ(drawnIn(30), 0) << "a scene that stands still";
    EXPECT_THAT(pixelAt(96, 54), Shows(RED));

    square.Object().SetPosition({3, 0, 0});
    EXPECT_EQ(drawnIn(10), 1) << "moved once";
    EXPECT_THAT(pixelAt(126, 54), Shows(RED));
    EXPECT_THAT(pixelAt(96, 54), Shows(BLUE));

    std::ranges::fill(texture->EditPixels().Data(), ToPixel(GREEN));
    EXPECT_EQ(drawnIn(10), 1) << "its texture edited";
    EXPECT_THAT(pixelAt(126, 54), Shows(GREEN));

    EXPECT_EQ(drawnIn(10, 96, 54), 1) << "in a window of another size";
    EXPECT_EQ(drawnIn(10), 1) << "and back";
    window.LoseShown();
    EXPECT_EQ(drawnIn(10), 1) << "once the window has lost what it showed";
    EXPECT_THAT(pixelAt(126, 54), Shows(GREEN));
}

/// A frame of a scene just entered would otherwise show its background a few frames before a texture that takes long
/// to read. The window keeps the scene before on the screen until the texture is there, or its black at the start.
TEST_F(DrawingTest, AWindowShowsASceneJustEnteredOnceItsTexturesAreRead) {
    const std::string path = dataFolder.Path() + "/noise.png";
    ASSERT_TRUE(Noise(2048, 1024).SavePng(path));
    Scenes::Add("Before", [] { Spawn<Camera>("Camera").background = RED; });
    Scenes::Add("After", [path] {
        Spawn<Camera>("Camera").background = BLUE;
        AddSprite(GameObject::Create("Picture"), "Picture", MakeSprite(std::make_shared<Texture>(path, 64, 32), 10));
    });
    const WindowPixels framebuffer;
    const auto pixelAt = &WindowPixels::At;

    // The window tells when it has shown the scene entered, as a page that a program opens on waits for.
    const auto enter = [&](ScenePainter& window, Color before, const char* when) {
        Scenes::Load("After");
        Step();
        int frame = 0;
        bool wasToldEarly = false;
        EXPECT_TRUE(Eventually([&] {
            wasToldEarly = wasToldEarly || ScenePainter::IsSceneShown();
            window.Paint(192, 108);
            ++frame;
            return pixelAt(10, 54) != ToPixel(before);
        })) << when;
        EXPECT_THAT(pixelAt(10, 54), Shows(BLUE)) << when;
        EXPECT_NE(pixelAt(96, 54), ToPixel(BLUE)) << "in frame " << frame << " of the scene entered " << when;
        EXPECT_FALSE(wasToldEarly) << when;
        EXPECT_TRUE(ScenePainter::IsSceneShown()) << when;
    };
    Scenes::Load("Before");
    Step();
    EXPECT_TRUE(ScenePainter::IsSceneShown()) << "where no window paints";
    ScenePainter starting;
    enter(starting, BLACK, "first");

    Scenes::Load("Before");
    Step();
    ScenePainter window;
    window.Paint(192, 108);
    EXPECT_THAT(pixelAt(96, 54), Shows(RED));
    enter(window, RED, "after another");
}

/// A page that waits for a window to show it before it builds what it covers would build that at once, before anything
/// is on the screen, if a frame of a scene of the same number counted: of the scene entered before, or of the scene
/// that a window showed before the program started again.
TEST_F(DrawingTest, AWindowTellsThatItHasShownASceneOnlyOnceItHasShownThatEntryOfIt) {
    const auto addPage = [] { Scenes::Add("Page", [] { Spawn<Camera>("Camera").background = BLUE; }); };
    const WindowPixels framebuffer;
    for (const bool isRestarted : {false, true}) {
        const char* const when = isRestarted ? "in the program started again" : "entered again";
        addPage();
        std::optional<ScenePainter> window(std::in_place);
        Scenes::Load("Page");
        Step();
        ASSERT_TRUE(window->Paint(192, 108)) << when;
        ASSERT_TRUE(ScenePainter::IsSceneShown()) << when;

        if (isRestarted) {
            window.reset();
            Restart();
            addPage();
            window.emplace();
        }
        Scenes::Load("Page");
        Step();
        EXPECT_FALSE(ScenePainter::IsSceneShown()) << when;
        // Entered again, its picture is the one that the window shows already, which is not drawn again.
        window->Paint(192, 108);
        EXPECT_THAT(WindowPixels::At(96, 54), Shows(BLUE)) << when;
        EXPECT_TRUE(ScenePainter::IsSceneShown()) << when;
    }
}

/// A panel switched on in a scene already shown, with a texture that takes long to read, would show its quick parts a
/// few frames before that one. The window keeps the frame before until all of it is on the graphics card.
TEST_F(DrawingTest, AWindowShowsAPanelSwitchedOnOnceAllItsTexturesAreThere) {
    const std::string path = dataFolder.Path() + "/spread.png";
    ASSERT_TRUE(Noise(2048, 1024).SavePng(path));
    camera.background = RED;
    const WindowPixels framebuffer;
    const auto pixelAt = &WindowPixels::At;
    ScenePainter window;
    ASSERT_TRUE(Eventually([&] {
        window.Paint(192, 108);
        return pixelAt(96, 54) == ToPixel(RED);
    }));

    // Made in memory, the card is there at once; the spread is read from its file.
    GameObject& panel = root.AddChild("Panel");
    AddSprite(panel, "Spread", MakeSprite(std::make_shared<Texture>(path, 64, 32), 10));
    AddSprite(panel, "Card", WhiteSprite(), {-7, 0}).Object().SetLocalScale(2);
    Step();
    int frame = 0;
    EXPECT_TRUE(Eventually([&] {
        window.Paint(192, 108);
        const bool isCardShown = pixelAt(26, 54) != ToPixel(RED);
        const bool isSpreadShown = pixelAt(96, 54) != ToPixel(RED);
        EXPECT_EQ(isCardShown, isSpreadShown) << "in frame " << frame++ << " of the panel";
        return isCardShown && isSpreadShown;
    }));
    EXPECT_EQ(window.IncompleteFrames(), 0);
}

/// A curtain or a loading page that hides a view while it changes would open on a view whose textures are not yet on
/// the graphics card, as a frame asks only for what shows. While a cover waits, each frame that a window paints asks
/// for what lies beneath it as for what it shows, and tells the cover once all of it is there; where no window paints,
/// there is nothing to wait for.
TEST_F(DrawingTest, ACoverThatWaitsIsToldOnceTheViewBeneathItIsOnTheCard) {
    Canvas& curtain = GameObject::Create("Curtain").AddComponent<Canvas>(Canvas::Mode::Overlay);
    Image& dark = curtain.Object().AddChild("Dark").AddComponent<Image>();
    RectTransform::Of(dark).Stretch();
    dark.SetColor(BLACK);
    Cover& cover = curtain.Object().AddComponent<Cover>();
    // Made in memory, so that only the bytes that a frame sends bound how soon they are there: more than one frame's.
    GameObject& view = root.AddChild("View");
    std::vector<TexturePtr> beneath;
    for (int i = 0; i < 8; ++i) {
        beneath.push_back(std::make_shared<Texture>(Noise(1024, 1024)));
        AddSprite(view, "Part", MakeSprite(beneath.back(), 512), {i * 2 - 7.f, 0});
    }
    cover.Wait();
    Step();
    EXPECT_TRUE(cover.IsViewReady()) << "where no window paints";

    view.SetActive(false);
    const WindowPixels framebuffer;
    ScenePainter window;
    ASSERT_TRUE(Eventually([&] {
        Step();
        return window.Paint(192, 108);
    })) << "the curtain, before the view changes behind it";
    view.SetActive(true);
    cover.Wait();
    int frames = 0;
    ASSERT_TRUE(Eventually([&] {
        Step();
        window.Paint(192, 108);
        ++frames;
        return cover.IsViewReady();
    }));
    EXPECT_GT(frames, 1) << "what is beneath takes more than one frame's sending";
    EXPECT_TRUE(window.Textures().HoldsAll(beneath));
    EXPECT_THAT(WindowPixels::At(96, 54), Shows(BLACK));
    EXPECT_EQ(window.Painted().heldFrames, 0) << "the curtain was drawn all the while";

    curtain.Object().SetActive(false);
    Step();
    EXPECT_TRUE(window.Paint(192, 108));
    EXPECT_THAT(WindowPixels::At(96, 54), testing::Not(Shows(BLACK))) << "the view, whole as the cover goes";
    EXPECT_EQ(window.IncompleteFrames(), 0);
}

/// On a machine where every frame comes late, a scene entered behind a cover would still hold its first late frames as
/// the cover goes, and show the scene before standing still. The frames that draw a cover that waits are the scene's
/// own, and the view shows as soon as the cover goes.
TEST_F(DrawingTest, ASceneEnteredBehindACoverShowsAsTheCoverGoesThoughEveryFrameComesLate) {
    const auto addCover = [] {
        Canvas& canvas = GameObject::Create("Curtain").AddComponent<Canvas>(Canvas::Mode::Overlay);
        Image& dark = canvas.Object().AddChild("Dark").AddComponent<Image>();
        RectTransform::Of(dark).Stretch();
        dark.SetColor(BLACK);
        return &canvas.Object().AddComponent<Cover>();
    };
    Scenes::Add("Before", [addCover] {
        Spawn<Camera>("Camera").background = RED;
        addCover()->Object().SetActive(false);
    });
    Scenes::Add("Covered", [addCover] {
        Spawn<Camera>("Camera").background = BLUE;
        addCover()->Wait();
    });
    const WindowPixels framebuffer;
    const auto pixelAt = &WindowPixels::At;
    const auto startedAgo = [] { return RealClock::now() - std::chrono::milliseconds(25); };
    Scenes::Load("Before");
    Step();
    ScenePainter window;
    ASSERT_TRUE(window.Paint(192, 108));

    Scenes::Load("Covered");
    Step();
    Cover& cover = *FindFirst<Cover>();
    for (int frame = 0; frame < 10 && !cover.IsViewReady(); ++frame) window.Paint(192, 108, startedAgo());
    ASSERT_TRUE(cover.IsViewReady());
    EXPECT_THAT(pixelAt(96, 54), Shows(BLACK)) << "the cover, as the scene's own frame";
    cover.Object().SetActive(false);
    Step();
    EXPECT_TRUE(window.Paint(192, 108, startedAgo()));
    EXPECT_THAT(pixelAt(96, 54), Shows(BLUE));
}

/// The first frame of a scene whose making or first updates have taken long already would take as long again to draw. A
/// window draws it in a frame of its own, keeping the scene before on the screen meanwhile, and a run of frames that
/// come to it late still brings the scene's textures.
TEST_F(DrawingTest, AScenesFirstFrameThatComesLateIsDrawnInTheNextAndLateFramesStillSendTextures) {
    const std::string path = dataFolder.Path() + "/noise.png";
    ASSERT_TRUE(Noise(512, 256).SavePng(path));
    Scenes::Add("Before", [] { Spawn<Camera>("Camera").background = RED; });
    Scenes::Add("Plain", [] { Spawn<Camera>("Camera").background = BLUE; });
    Scenes::Add("Textured", [path] {
        Spawn<Camera>("Camera").background = GREEN;
        AddSprite(GameObject::Create("Sprite"), "Sprite", MakeSprite(std::make_shared<Texture>(path, 64, 32), 10));
    });
    const WindowPixels framebuffer;
    const auto pixelAt = &WindowPixels::At;
    const auto startedAgo = [](int milliseconds) { return RealClock::now() - std::chrono::milliseconds(milliseconds); };
    Scenes::Load("Before");
    Step();
    ScenePainter window;
    EXPECT_TRUE(window.Paint(192, 108));
    ASSERT_THAT(pixelAt(96, 54), Shows(RED));

    Scenes::Load("Plain");
    Step();
    EXPECT_FALSE(window.Paint(192, 108, startedAgo(20))) << "the scene's first frame, 20 ms into it";
    EXPECT_FALSE(window.Paint(192, 108, startedAgo(20))) << "its first updates, as long";
    EXPECT_THAT(pixelAt(96, 54), Shows(RED));
    EXPECT_TRUE(window.Paint(192, 108, startedAgo(1)));
    EXPECT_THAT(pixelAt(96, 54), Shows(BLUE));
    FindFirst<Camera>()->background = WHITE;
    Step();
    EXPECT_TRUE(window.Paint(192, 108, startedAgo(20))) << "a long frame of a scene already shown, which has changed";

    // On a slow machine every frame comes late, and holding one more gains nothing: the scene, all there, shows within
    // a moment too short to feel rather than after the whole of a scene's hold.
    Scenes::Load("Before");
    Step();
    const auto entered = RealClock::now();
    while (!window.Paint(192, 108, startedAgo(25)) && RealClock::now() - entered < 2s) clock.Advance(5ms);
    EXPECT_THAT(pixelAt(96, 54), Shows(RED));
    EXPECT_LT(RealClock::now() - entered, 400ms);

    // Every frame comes to the painter well past the time in which a frame sends its textures. Its first only holds;
    // once the moment in which late frames are held has passed, each frame waits for the texture until it is there.
    Scenes::Load("Textured");
    Step();
    EXPECT_FALSE(window.Paint(192, 108, startedAgo(40)));
    clock.Advance(300ms);
    ASSERT_TRUE(Eventually([&] {
        window.Paint(192, 108, startedAgo(40));
        return pixelAt(10, 54) != ToPixel(RED);
    })) << "the scene shown";
    EXPECT_THAT(pixelAt(10, 54), Shows(GREEN));
    EXPECT_NE(pixelAt(96, 54), ToPixel(GREEN)) << "the texture, with the scene's first shown frame";
    EXPECT_EQ(window.IncompleteFrames(), 0);

    // Textures made in memory are readied on the frame's thread, and a late frame readies them in its share of sending,
    // which its bytes bound where its time does not.
    constexpr int MADE = 16;
    std::vector<TexturePtr> made;
    for (int i = 0; i < MADE; ++i) made.push_back(std::make_shared<Texture>(Noise(1024, 1024)));
    Scenes::Add("Made", [&made] {
        Spawn<Camera>("Camera").background = BLUE;
        for (int i = 0; i < MADE; ++i) {
            AddSprite(GameObject::Create("Sprite"), "Sprite", MakeSprite(made[i], 10), {i - 8.f, 0});
        }
    });
    const auto readied = [&] {
        return std::ranges::count_if(made, [&](const TexturePtr& texture) {
            using enum opengl::TextureCache::Residency;
            const auto state = window.Textures().StateOf(texture);
            return state == Decoded || state == Sending || state == OnCard;
        });
    };
    Scenes::Load("Made");
    Step();
    const opengl::TextureCache::Tally before = window.Textures().Tallied();
    EXPECT_FALSE(window.Paint(192, 108, startedAgo(40)));
    EXPECT_EQ(window.Textures().Tallied().count, before.count)
        << "the first frame, which the scene's making made late, only holds";
    EXPECT_EQ(readied(), 0);
    clock.Advance(300ms);
    // Readying one takes time, as it does on any machine.
    clock.AdvanceEachReading(100us);
    for (int frame = 0; frame < 50 * MADE && window.Textures().Tallied().count < before.count + MADE; ++frame) {
        const auto readiedBefore = readied();
        window.Paint(192, 108, startedAgo(40));
        EXPECT_LE(readied() - readiedBefore, MADE / 2) << "readying a few, not all 64 MB of them";
    }
    clock.AdvanceEachReading(0s);
    EXPECT_EQ(window.Textures().Tallied().count, before.count + MADE) << readied() << " readied";
}

/// A text of many glyphs not yet made would make them all in the frame that first shows it. A window makes them in a
/// share of each frame's time, and keeps what it showed before until the text is whole.
TEST_F(DrawingTest, AWindowMakesANewTextsGlyphsOverSeveralFramesAndShowsTheTextWhole) {
    const unsigned count = 158;
    std::string many;
    for (unsigned letter = '!'; letter < '!' + count; ++letter) {
        // Past the ASCII, from the accented letters of Latin-1 on.
        const unsigned code = letter <= '~' ? letter : letter - '~' - 1 + 0xC0;
        if (code < 0x80) {
            many += static_cast<char>(code);
        } else {
            many += static_cast<char>(0xC0 | (code >> 6));
            many += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    WorldText* text = nullptr;
    Scenes::Add("Before", [] { Spawn<Camera>("Camera").background = RED; });
    Scenes::Add("Text", [&] {
        Camera& camera = Spawn<Camera>("Camera");
        camera.background = RED;
        camera.orthographicSize = 5.4f;
        text = &AddWorldText(GameObject::Create("Root"), "Text", many, {}, 60, BLUE);
        text->boxSize = {18, 10};
        text->SetWrap(true);
    });
    const WindowPixels framebuffer;
    Scenes::Load("Before");
    Step();
    ScenePainter window;
    window.Paint(192, 108);
    ForgetGlyphs();
    Scenes::Load("Text");
    Step();

    // As if every look at the clock, as each glyph is made, took a quarter of a millisecond.
    clock.AdvanceEachReading(250us);
    int heldFrames = 0;
    bool isShown = false;
    for (int frame = 0; frame < 600 && !isShown; ++frame) {
        isShown = window.Paint(192, 108, RealClock::now());
        heldFrames += isShown ? 0 : 1;
    }
    clock.AdvanceEachReading(0s);
    ASSERT_TRUE(isShown);
    EXPECT_GT(heldFrames, 1) << "the text's glyphs made over several frames";
    ASSERT_GE(text->Layout().InkedGlyphs().size(), count);
    for (const ShapedGlyph& glyph : text->Layout().InkedGlyphs()) EXPECT_FALSE(MakeGlyph(glyph));
    EXPECT_EQ(window.IncompleteFrames(), 0);
}

/// While a window holds the frame of the scene before, the textures of the scene entered that it has sent already are
/// kept, although together with the scene before they exceed the budget: otherwise, while it waits for the last of
/// them, it would free those sent first and read them again.
TEST_F(DrawingTest, AScenesTexturesAreKeptWhileTheSceneBeforeIsHeld) {
    // In a window a tenth of the frame's width, each is held at 320 by 320 texels, and three of them exceed the budget.
    // The larger file takes longer to read.
    const auto addTextured = [this](const char* name, int fileSide) {
        const std::string path = dataFolder.Path() + "/" + name + ".png";
        EXPECT_TRUE(Bitmap(fileSide, fileSide, {255, 0, 0, 128}).SavePng(path));
        return &AddSprite(root, name, MakeSprite(std::make_shared<Texture>(path, 3200, 3200), 100)).Object();
    };
    GameObject* before = addTextured("before", 320);
    GameObject* entered[] = {addTextured("first", 320), addTextured("second", 320), addTextured("last", 2400)};
    DrawList held;
    for (GameObject* sprite : entered) sprite->SetActive(false);
    DrawScene(held);
    DrawList list;
    before->SetActive(false);
    for (GameObject* sprite : entered) sprite->SetActive(true);
    DrawScene(list);
    CaptureFrame(16, 9);  // Makes the screenshots' context current.

    opengl::Rasterizer window(opengl::TextureCache::Frames::Timely);
    EXPECT_TRUE(Eventually([&] {
        window.DrawToBitmap(held, 192, 108);
        return window.StartFrame(list, 192, 108);
    }));
    EXPECT_EQ(window.Textures().Tallied().freed, 0u);
    EXPECT_EQ(window.Textures().Tallied().count, 4u) << "each sent once";
}

/// Made when first drawn, a text's glyphs would cost the frame that first shows it. A window makes them ahead, and
/// still does where every frame comes to it late, as on a slow machine.
TEST_F(DrawingTest, AWindowMakesTheGlyphsOfHiddenTextsAhead) {
    WorldText& hidden = AddWorldText(root, "Hidden", "Q z\u200B", {}, 300);
    hidden.Object().SetActive(false);
    CaptureFrame(16, 9);  // Makes the screenshots' context current.
    for (const auto late : {0ms, 25ms}) {
        SCOPED_TRACE(Format("frames {0} ms late", late.count()));
        ForgetGlyphs();
        ScenePainter window;
        // A few shares of time for glyphs ahead.
        for (int frame = 0; frame < 60; ++frame) window.Paint(192, 108, RealClock::now() - late);
        ASSERT_EQ(hidden.Layout().InkedGlyphs().size(), 2u) << "neither the space nor what draws nothing";
        for (const ShapedGlyph& glyph : hidden.Layout().InkedGlyphs()) EXPECT_FALSE(MakeGlyph(glyph));
    }
}

/// What shows now is read ahead first, then what the scene names as one step away, its textures, a view switched off
/// and a place far off; later, what it names for later, then what a short move of the camera would show, then what is
/// switched off, and what lies far off last.
TEST_F(DrawingTest, TexturesAreListedForReadingAheadNearestToTheViewFirst) {
    const auto addAt = [this](float x) {
        const SpritePtr sprite = MakeSprite(Bitmap(1, 1), 1);
        AddSprite(root, "Sprite", sprite, {x, 0});
        return sprite->texture;
    };
    const TexturePtr off = addAt(0);
    root.Children().back()->SetActive(false);
    const TexturePtr far = addAt(200);
    const TexturePtr near = addAt(12);
    const TexturePtr shown = addAt(0);
    const TexturePtr panel = addAt(0);
    GameObject& panelObject = *root.Children().back();
    panelObject.SetActive(false);
    const TexturePtr there = addAt(400);
    const TexturePtr named = MakeSprite(Bitmap(1, 1), 1)->texture;
    const TexturePtr afterwards = MakeSprite(Bitmap(1, 1), 1)->texture;
    auto& next = Spawn<ReadAhead>("NextPage");
    next.Set({named}, {afterwards});
    next.SetViews({panelObject});
    next.SetPlaces({{{390, -5}, {410, 5}}});
    std::vector<TexturePtr> stepAway, later;
    ListSceneTextures(stepAway, later);
    EXPECT_THAT(stepAway, testing::ElementsAre(shown, named, panel, there));
    EXPECT_THAT(later, testing::ElementsAre(afterwards, near, off, panel, far, there));
}

/// Drivers compile shaders when first drawn with, which would stall the first frames of the game.
TEST_F(DrawingTest, ARasterizerReadiesItsShadersBeforeItsFirstFrame) {
    CaptureFrame(16, 9);  // Makes the screenshots' context current.
    const opengl::Rasterizer window(opengl::TextureCache::Frames::Timely);
    EXPECT_EQ(window.ShaderCount(), 4);
}

/// Read ahead for a window of the frame's size, where it is drawn at its nominal size, a texture is read without
/// mipmaps. It is sent a band of rows at a time, and once it is all there it shows as one sent whole does; its odd
/// size leaves a short band at the end.
TEST_F(DrawingTest, ATextureReadAheadIsSentInBandsAndShowsAsOneSentWholeDoes) {
    const std::string path = dataFolder.Path() + "/noise.png";
    ASSERT_TRUE(Noise(1001, 333).SavePng(path));
    const SpritePtr noise = MakeSprite(std::make_shared<Texture>(path, 1001, 333), 108);
    AddSprite(root, "Noise", noise);
    const Bitmap screenshot = CaptureFrame(1920, 1080);

    opengl::Rasterizer window(opengl::TextureCache::Frames::Timely);
    window.DrawToBitmap(DrawList(), 1920, 1080);
    const std::vector<TexturePtr> ahead{noise->texture};
    window.LoadAhead(ahead);
    ASSERT_TRUE(Eventually([&] {
        window.DrawToBitmap(DrawList(), 1920, 1080);
        return window.Textures().Holds(noise->texture);
    }));
    EXPECT_EQ(window.Textures().CopyBytes(), 1001u * 333 * sizeof(Pixel)) << "with no levels";
    DrawList list;
    DrawScene(list);
    EXPECT_TRUE(std::ranges::equal(window.DrawToBitmap(list, 1920, 1080).Data(), screenshot.Data()));
    EXPECT_EQ(window.Textures().Tallied().count, 1u);
}

/// A texture first drawn at its size and then small enough for its mipmaps shows from its largest level, never left
/// out, until its levels have been read and sent, and then as a screenshot does.
TEST_F(DrawingTest, ATextureDrawnSmallerLaterGainsItsLevelsWithoutLeavingAFrame) {
    const std::string path = dataFolder.Path() + "/noise.png";
    ASSERT_TRUE(Noise(640, 320).SavePng(path));
    SpriteRenderer& noise = AddSprite(root, "Noise", MakeSprite(std::make_shared<Texture>(path, 64, 32), 10));
    CaptureFrame(16, 9);  // Makes the screenshots' context current.
    opengl::Rasterizer window(opengl::TextureCache::Frames::Timely);
    const auto draw = [&window] {
        DrawList list;
        DrawScene(list);
        return window.DrawToBitmap(list, 192, 108);
    };
    ASSERT_TRUE(Eventually([&] {
        draw();
        return window.Textures().Holds(noise.sprite->texture);
    }));
    const std::size_t lateBefore = window.Textures().Tallied().late;

    noise.Object().SetLocalScale(0.3f);
    const Bitmap screenshot = CaptureFrame(192, 108);
    EXPECT_TRUE(Eventually([&] { return std::ranges::equal(draw().Data(), screenshot.Data()); }));
    EXPECT_EQ(window.Textures().Tallied().late, lateBefore);
}

TEST(Art, CarriesItsBordersAndNamesAMissingFile) {
    EXPECT_TRUE(Art("ui/panel_paper")->HasBorder());
    EXPECT_EQ(Art("ui/panel_paper")->PixelAt({0.5f, 0.5f}).a, 255);
    EXPECT_THAT([] { Art("no/such"); }, testing::ThrowsMessage<StartupError>(testing::HasSubstr("no/such.svg")));
}

}  // namespace
}  // namespace engine
