#include "engine/graphics/opengl/occlusion.h"

#include "engine/graphics/screen.h"
#include "engine/graphics/screenshot.h"
#include "support/engine_test.h"

namespace engine::opengl {
namespace {

using namespace colors;

TexturePtr Plain(Color color) {
    return std::make_shared<Texture>(PaintBitmap(2, 2, [color](int, int) { return color; }));
}

Quad Corners(const Rect& box, float degrees = 0) {
    const Vec2 middle = box.Center();
    const Affine turn = Affine::From(middle, degrees, Vec2(1));
    const auto at = [&](Vec2 share) {
        return Vertex{turn.Apply(box.min + box.Size() * share - middle), share, {255, 255, 255, 255}};
    };
    return {at({0, 0}), at({1, 0}), at({1, 1}), at({0, 1})};
}

struct Layer {
    Rect box;
    float degrees = 0;
    std::optional<Rect> clip;
};

/// Whether the first of two quads, each a batch of its own, is hidden by the second, drawn without blending or not.
bool IsFirstHidden(const Layer& below, const Layer& above, bool isAboveOpaque = true,
                   const Rect& frame = Screen::FRAME) {
    DrawList list;
    for (const Layer& layer : {below, above}) {
        if (layer.clip) list.PushClip(*layer.clip);
        list.AddQuad(Plain(WHITE), Corners(layer.box, layer.degrees));
        if (layer.clip) list.PopClip();
    }
    std::vector<bool> hidden;
    FindHidden(list, {true, isAboveOpaque}, frame, hidden);
    EXPECT_FALSE(hidden[1]);
    return hidden[0];
}

TEST(Occlusion, OnlyWhatAnUprightOpaqueRectangleDrawnLaterWhollyCoversIsHidden) {
    const Rect frame = Screen::FRAME;
    const Rect box{{100, 100}, {300, 200}};
    struct Case {
        const char* name;
        Layer below;
        Layer above;
        bool isAboveOpaque;
        bool isHidden;
    };
    const Case cases[] = {
        {"the same rectangle", {frame}, {frame}, true, true},
        {"a larger one", {box}, {{{90, 90}, {310, 210}}}, true, true},
        {"blended above", {box}, {frame}, false, false},
        {"one pixel left out", {box}, {{{101, 100}, {300, 200}}}, true, false},
        {"an edge through the centres of the pixels below", {box}, {{{100.5f, 100}, {300, 200}}}, true, false},
        {"an edge short of the centres", {box}, {{{100.4f, 100}, {300, 200}}}, true, true},
        {"turned, though its square holds the box", {box}, {{{-200, -300}, {600, 500}}, 45}, true, false},
        {"clipped above", {box}, {frame, 0, Rect{{0, 0}, {250, 1080}}}, true, false},
        {"clipped below to within the rectangle above", {frame, 0, box}, {box}, true, true},
    };
    for (const Case& c : cases) EXPECT_EQ(IsFirstHidden(c.below, c.above, c.isAboveOpaque), c.isHidden) << c.name;
}

TEST(Occlusion, CountsInThePixelsOfALetterboxedFrame) {
    // At half size a frame unit is half a pixel, so an edge 0.8 units in is 0.4 pixels in, short of the centres.
    const Rect half{{0, 135}, {960, 675}};
    const Rect box{{100, 100}, {300, 200}};
    EXPECT_TRUE(IsFirstHidden({box}, {{{100.8f, 100}, {300, 200}}}, true, half));
    EXPECT_FALSE(IsFirstHidden({box}, {{{101.2f, 100}, {300, 200}}}, true, half));

    // The quads go through the viewport, rounded to 0.4 pixels left of the clips: the edge above falls at 99.45, short
    // of the last centre that the clip below lets through.
    const Rect offset{{0.4f, 0}, {960.4f, 540}};
    EXPECT_FALSE(
        IsFirstHidden({Screen::FRAME, 0, Rect{{0, 0}, {200, 1080}}}, {{{0, 0}, {198.9f, 1080}}}, true, offset));
}

TEST(Occlusion, ALaterOpaqueQuadThatIsNotIsDrawnOver) {
    const Rect frame = Screen::FRAME;
    DrawList list;
    list.AddQuad(Plain(RED), Corners(frame));
    // Opaque at its corners, and the texture is opaque but for a hole in its middle.
    list.AddQuad(std::make_shared<Texture>(
                     PaintBitmap(8, 8, [](int x, int y) { return x >= 3 && x < 5 && y >= 3 && y < 5 ? CLEAR : BLUE; })),
                 Corners(frame));
    for (int frame = 0; frame < 2; ++frame) {  // Once its texture is sent, too.
        const Bitmap shot = Rasterize(list, 192, 108);
        EXPECT_EQ(shot.At(96, 54), ToPixel(RED)) << frame;
        EXPECT_EQ(shot.At(10, 10), ToPixel(BLUE)) << frame;
    }
}

}  // namespace
}  // namespace engine::opengl
