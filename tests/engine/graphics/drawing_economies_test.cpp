#include "engine/graphics/opengl/rasterizer.h"
#include "engine/graphics/opengl/texture_atlas.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/screenshot.h"
#include "support/engine_test.h"
#include "support/pixel_changes.h"

namespace engine::opengl {
namespace {

using namespace colors;

TEST(ShelfPacker, PlacesRectanglesApartInRowsAndRoomComesBackWhenCleared) {
    ShelfPacker packer(glm::ivec2(64));
    struct Case {
        glm::ivec2 size;
        std::optional<glm::ivec2> corner;
    };
    const Case cases[] = {
        {{20, 10}, glm::ivec2(0, 0)},    // A row 16 high.
        {{30, 16}, glm::ivec2(20, 0)},   // Beside it.
        {{20, 12}, glm::ivec2(0, 16)},   // No room across: a new row.
        {{10, 17}, glm::ivec2(0, 32)},   // A row 32 high.
        {{10, 3}, glm::ivec2(50, 0)},    // Rounded up to 16, the first row still has room.
        {{54, 32}, glm::ivec2(10, 32)},  // Fills the third row.
        {{1, 17}, std::nullopt},         // Its row is full, and there is no height left for another.
        {{64, 16}, std::nullopt},       {{44, 16}, glm::ivec2(20, 16)},  // Fills the second.
        {{65, 1}, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(packer.Place(c.size), c.corner) << c.size.x << "x" << c.size.y;
    }
    packer.Clear();
    EXPECT_EQ(packer.Place(glm::ivec2(64)), glm::ivec2(0));
}

/// A texture of its own colours, each texel different, so that reading a neighbour's or a wrong texel shows.
TexturePtr Painted(int width, int height, int seed, bool opaque = false) {
    return std::make_shared<Texture>(PaintBitmap(width, height, [=](int x, int y) {
        return Color((x * 37 + seed * 50) % 256 / 255.0f, (y * 53 + seed * 90) % 256 / 255.0f,
                     (x * y + seed * 20) % 256 / 255.0f, opaque ? 1.0f : 0.3f + (x + y) % 7 / 10.0f);
    }));
}

Quad Corners(const Rect& box, const Rect& uv = {{0, 0}, {1, 1}}) {
    const auto at = [&](Vec2 share) {
        return Vertex{box.min + box.Size() * share, uv.min + uv.Size() * share, {255, 255, 255, 255}};
    };
    return {at({0, 0}), at({1, 0}), at({1, 1}), at({0, 1})};
}

/// Draws the same lists with and without shared pages and trimmed quads.
class Economy : public EngineTest {
protected:
    struct Drawn {
        Bitmap bitmap;
        int calls;
    };

    Drawn Draw(Rasterizer& rasterizer, const DrawList& list) const {
        Bitmap bitmap = rasterizer.DrawToBitmap(list, window.x, window.y);
        return {std::move(bitmap), rasterizer.DrawCalls()};
    }

    /// Draws with every economy, once it has checked that every pixel is as without them, but for rounding.
    const Rasterizer& DrawBoth(const DrawList& list) {
        const Drawn own = Draw(ownRasterizer, list);
        const Drawn shared = Draw(sharedRasterizer, list);
        EXPECT_EQ(own.calls, static_cast<int>(list.Batches().size()));
        const PixelChanges changes = ChangesBetween(own.bitmap, shared.bitmap);
        EXPECT_TRUE(changes.AreRounding(window.x * window.y)) << changes.count << " pixels differ, " << changes.large
                                                              << " by more than two steps, by up to " << changes.most;
        return sharedRasterizer;
    }
    int CallsOnPages(const DrawList& list) { return DrawBoth(list).DrawCalls(); }

    static constexpr int WIDTH = 960;
    static constexpr int HEIGHT = 540;
    /// At half the frame's size, a texel drawn over two units of the frame is read from the largest level alone.
    static constexpr float LARGE = 2;

    static bool InContext() {
        UseScreenshotContext();
        return true;
    }

    bool isInContext = InContext();
    glm::ivec2 window{WIDTH, HEIGHT};
    Rasterizer ownRasterizer{TextureCache::Frames::Whole, Rasterizer::Economy::None};
    Rasterizer sharedRasterizer{TextureCache::Frames::Whole, Rasterizer::Economy::Full};
};

TEST_F(Economy, ConsecutiveBatchesOnOnePageWithOneClipAndMaskAreDrawnInOneCallWithTheSamePixels) {
    const TexturePtr a = Painted(30, 20, 1), b = Painted(17, 33, 2), c = Painted(8, 8, 3);
    const TexturePtr opaque = Painted(16, 16, 4, true);
    const TexturePtr field = std::make_shared<Texture>(
        PaintBitmap(32, 32, [](int x, int y) { return Color(1, 1, 1, std::min(1.0f, (x + y) / 40.0f)); }));
    const TexturePtr field2 = std::make_shared<Texture>(
        PaintBitmap(16, 16, [](int x, int y) { return Color(1, 1, 1, std::min(1.0f, (x * y) / 100.0f)); }));
    const TexturePtr large = Painted(600, 10, 5);
    const TexturePtr mask = Painted(10, 10, 6);
    const auto at = [](float x, Vec2 size = {80, 70}) { return Rect{{x, 300}, {x + size.x, 300 + size.y}}; };
    const Rect inset{{100, 100}, {1800, 1000}};
    struct Step {
        TexturePtr texture;
        Rect box;
        Rect uv{{0, 0}, {1, 1}};
        DistanceField field{};
        std::optional<Rect> clip{};
        bool masked = false;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        int calls;
    };
    const Case cases[] = {
        {"three textures", {{a, at(0)}, {b, at(60)}, {c, at(120)}}, 1},
        {"text between sprites", {{a, at(0)}, {field, at(60), {{0, 0}, {1, 1}}, {0.5f, 40}}, {b, at(120)}}, 3},
        {"text beside text",
         {{field, at(0), {{0, 0}, {1, 1}}, {0.5f, 40}}, {field2, at(60), {{0, 0}, {1, 1}}, {0.4f, 30}}},
         1},
        {"another clip between", {{a, at(0)}, {b, at(60), {{0, 0}, {1, 1}}, {}, inset}, {c, at(120)}}, 3},
        {"the same mask", {{a, at(0), {{0, 0}, {1, 1}}, {}, {}, true}, {b, at(60), {{0, 0}, {1, 1}}, {}, {}, true}}, 1},
        {"a mask on one", {{a, at(0)}, {b, at(60), {{0, 0}, {1, 1}}, {}, {}, true}}, 2},
        {"drawn without blending between", {{a, at(0)}, {opaque, at(60)}, {c, at(120)}}, 3},
        {"repeated beyond its edge", {{a, at(0)}, {b, at(60), {{0, 0}, {2, 1}}}, {c, at(120)}}, 3},
        {"drawn small enough to read its mipmaps", {{a, at(0)}, {b, at(60, {4, 8})}, {c, at(120)}}, 3},
        {"too large to share a page", {{a, at(0)}, {large, at(60, {1200, 20})}, {c, at(120)}}, 3},
    };
    for (const Case& c : cases) {
        DrawList list;
        for (const Step& step : c.steps) {
            if (step.clip) list.PushClip(*step.clip);
            if (step.masked) list.SetMask(*MakeSprite(mask), {{0, 0}, {960, 1080}});
            list.AddQuad(step.texture, Corners(step.box, step.uv), step.field);
            if (step.masked) list.ClearMask();
            if (step.clip) list.PopClip();
        }
        EXPECT_EQ(CallsOnPages(list), c.calls) << c.name;
    }
}

TEST_F(Economy, FullPagesAreClearedForNewTexturesAndTheOldOnesDrawnFromTheirOwnCopiesMeanwhile) {
    // Nine to a page, so that a frame of them fills more than the pages there may be, in a window large enough for the
    // pages to be as large as they may be.
    window = {2560, 1440};
    constexpr int SIDE = TextureAtlas::LARGEST_SIDE;
    std::vector<TexturePtr> textures;
    const int count = TextureAtlas::MOST_PAGES * 9 + 2;
    for (int i = 0; i < count; ++i) textures.push_back(Painted(SIDE, SIDE, i));
    const auto drawAll = [&](int first, int last) {
        DrawList list;
        for (int i = first; i < last; ++i) {
            const float x = static_cast<float>(i - first) * 20;
            list.AddQuad(textures[i], Corners({{x, 0}, {x + SIDE * LARGE, SIDE * LARGE}}));
        }
        return CallsOnPages(list);
    };
    // The last two find no room until the next frame, which clears the first page for them.
    EXPECT_EQ(drawAll(0, count), TextureAtlas::MOST_PAGES + 2);
    EXPECT_EQ(drawAll(count - 2, count), 1);
    // Seven more fill the first page, and the second, drawn from longest ago, is cleared for the last two.
    EXPECT_EQ(drawAll(0, 9), 2);
    EXPECT_EQ(sharedRasterizer.Textures().Atlas().PageCount(), TextureAtlas::MOST_PAGES);
}

TEST_F(Economy, ACellGoesWithItsTextureAndATextureEditedIsCopiedAgain) {
    auto edited = std::make_shared<Texture>(PaintBitmap(20, 20, [](int, int) { return RED.WithAlpha(0.5f); }));
    DrawList list;
    list.AddQuad(edited, Corners({{0, 0}, {40, 40}}));
    list.AddQuad(Painted(20, 20, 1), Corners({{40, 0}, {80, 40}}));
    EXPECT_EQ(CallsOnPages(list), 1);
    const TextureAtlas& atlas = sharedRasterizer.Textures().Atlas();
    EXPECT_EQ(atlas.CellCount(), 2u);
    edited->EditPixels().At(3, 3) = ToPixel(BLUE);
    EXPECT_EQ(CallsOnPages(list), 1);
    EXPECT_EQ(atlas.CellCount(), 2u);
    list.Clear();
    list.AddQuad(edited, Corners({{0, 0}, {40, 40}}));
    CallsOnPages(list);
    EXPECT_EQ(atlas.CellCount(), 1u);
}

TEST_F(Economy, BlendedQuadsAreCutDownToWhatIsNotClearInTheirTexturesWithTheSamePixels) {
    // Clear but for a block from 10 to 20 across and 5 to 30 up.
    const TexturePtr block = std::make_shared<Texture>(PaintBitmap(40, 40, [](int x, int y) {
        return x >= 10 && x < 20 && y >= 5 && y < 30 ? Color(x / 20.0f, y / 30.0f, 0.5f, 0.6f) : CLEAR;
    }));
    // At two texels to a pixel, read from its mipmaps, which reach further.
    const TexturePtr sparse = std::make_shared<Texture>(PaintBitmap(256, 256, [](int x, int y) {
        return x >= 100 && x < 141 && y >= 60 && y < 99 ? Color(x / 141.0f, 1 - y / 99.0f, 0.2f, 0.7f) : CLEAR;
    }));
    const TexturePtr opaque = Painted(40, 40, 1, true);
    const Rect box{{200, 200}, {400, 400}};
    const auto turned = [&](float degrees) {
        Quad quad = Corners(box);
        const Affine turn = Affine::From(box.Center(), degrees, Vec2(1));
        for (Vertex& corner : quad) corner.position = turn.Apply(corner.position - box.Center());
        return quad;
    };
    Quad tinted = Corners(box);
    tinted[2].color = {255, 0, 0, 255};
    struct Case {
        const char* name;
        TexturePtr texture;
        Quad quad;
        int trimmed;
    };
    const Case cases[] = {
        {"upright", block, Corners(box), 1},
        {"flipped", block, Corners(box, {{1, 1}, {0, 0}}), 1},
        {"turned", block, turned(30), 1},
        {"a part within the block", block, Corners(box, {{0.3f, 0.2f}, {0.45f, 0.7f}}), 0},
        {"a part wholly clear, left out", block, Corners(box, {{0.6f, 0}, {1, 1}}), 1},
        {"corners of different colours", block, tinted, 0},
        {"read from its mipmaps", sparse, Corners({{100, 100}, {356, 356}}), 1},
        {"so small that its smallest levels are read", block, Corners({{200, 200}, {210, 210}}), 0},
        {"opaque", opaque, Corners(box), 0},
    };
    for (const Case& c : cases) {
        DrawList list;
        list.AddQuad(c.texture, c.quad);
        EXPECT_EQ(DrawBoth(list).TrimmedQuads(), c.trimmed) << c.name;
    }
}

TEST_F(Economy, WhatALaterOpaquePartOfATextureOverwritesIsLeftOutWithTheSamePixels) {
    // Opaque but for its rounded corners.
    const TexturePtr panel = std::make_shared<Texture>(PaintBitmap(64, 48, [](int x, int y) {
        const Vec2 fromCorner = glm::max(glm::abs(Vec2(x + 0.5f, y + 0.5f) - Vec2(32, 24)) - Vec2(24, 16), Vec2(0));
        return glm::length(fromCorner) > 8 ? CLEAR : Color(x / 64.0f, y / 48.0f, 0.3f);
    }));
    const TexturePtr below = Painted(50, 30, 2);
    const Rect middle{{500, 300}, {1400, 800}};
    struct Layer {
        TexturePtr texture;
        Rect box;
        float degrees = 0;
        std::uint8_t alpha = 255;
        std::optional<Rect> clip{};
    };
    struct Case {
        const char* name;
        std::vector<Layer> layers;
        int cut;
    };
    const auto quad = [](const Layer& layer) {
        Quad corners = Corners(layer.box);
        const Affine turn = Affine::From(layer.box.Center(), layer.degrees, Vec2(1));
        for (Vertex& corner : corners) {
            corner.position = turn.Apply(corner.position - layer.box.Center());
            corner.color.a = layer.alpha;
        }
        return corners;
    };
    const Case cases[] = {
        {"a panel over the frame", {{below, Screen::FRAME}, {panel, middle}}, 1},
        {"and what lies wholly under it",
         {{below, Screen::FRAME}, {below, {{600, 400}, {900, 700}}}, {panel, middle}},
         2},
        {"the panel first", {{panel, middle}, {below, Screen::FRAME}}, 0},
        {"a translucent panel", {{below, Screen::FRAME}, {panel, middle, 0, 250}}, 0},
        {"a turned panel", {{below, Screen::FRAME}, {panel, middle, 10}}, 0},
        {"a small panel", {{below, Screen::FRAME}, {panel, {{500, 300}, {600, 380}}}}, 0},
        {"a clipped panel", {{below, Screen::FRAME}, {panel, middle, 0, 255, Rect{{0, 0}, {900, 1080}}}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawList list;
        for (const Layer& layer : c.layers) {
            if (layer.clip) list.PushClip(*layer.clip);
            list.AddQuad(layer.texture, quad(layer));
            if (layer.clip) list.PopClip();
        }
        DrawBoth(list);  // Sends the textures, which cover nothing until the next frame.
        EXPECT_EQ(DrawBoth(list).TrimmedQuads(), c.cut) << c.name;
    }
}

TEST_F(Economy, CuttingABackdropAroundAPanelMovesNoMorePixelsThanDrawingItAlongItsOtherDiagonal) {
    // A backdrop of sharp texels drawn at about its size, where the graphics card's rounding along the seam between a
    // quad's two triangles tips texels by many steps; cutting it moves that seam, and must do no more.
    const TexturePtr backdrop = Painted(1940, 1090, 1, true);
    const TexturePtr panel = Painted(64, 48, 2, true);
    const Rect box{{-10, -5}, {1930, 1085}};
    const auto listOf = [&](int firstCorner) {
        Quad corners = Corners(box);
        std::ranges::rotate(corners, corners.begin() + firstCorner);
        DrawList list;
        list.AddQuad(backdrop, corners);
        list.AddQuad(panel, Corners({{500, 300}, {1400, 800}}));
        return list;
    };
    const DrawList list = listOf(0), turned = listOf(1);
    Draw(ownRasterizer, list);
    Draw(sharedRasterizer, list);  // Sends the textures, which cover nothing until the next frame.
    const Bitmap whole = Draw(ownRasterizer, list).bitmap;
    const PixelChanges seam = ChangesBetween(whole, Draw(ownRasterizer, turned).bitmap);
    const PixelChanges cut = ChangesBetween(whole, Draw(sharedRasterizer, list).bitmap);
    EXPECT_EQ(sharedRasterizer.TrimmedQuads(), 1);
    EXPECT_GT(seam.large, 0) << "the seam shows no rounding to compare with";
    EXPECT_LE(cut.large, seam.large);
    EXPECT_LE(cut.most, seam.most);
}

}  // namespace
}  // namespace engine::opengl
