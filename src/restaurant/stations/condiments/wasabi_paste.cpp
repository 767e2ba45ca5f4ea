/*
 * Paints the paste from overlapping cones. PileUp lays out one main heap with smaller lumps around
 * it, the painter takes the thickest heap at each pixel, and Shade turns that thickness into
 * colour and opacity.
 */
#include "restaurant/stations/condiments/wasabi_paste.h"

#include "engine/graphics/sprite.h"

namespace game {
namespace {

constexpr int SEED = 42;
constexpr int LUMP_COUNT = 5;
constexpr float THINNEST_PASTE = 0.1f;

/// A cone of paste.
struct Heap {
    Vec2 center;
    float radius;
    float height;

    // Falls evenly from the full height at the centre to zero at the rim, and is negative beyond
    // it.
    float ThicknessAt(Vec2 point) const { return height * (1 - Distance(point, center) / radius); }
};

std::vector<Heap> PileUp(float size) {
    const Heap main{Vec2(size / 2), 0.35f * size, 1};
    std::vector<Heap> heaps{main};
    // The fixed seed repeats the shape, but only while the draws keep their number and order:
    // distance, then radius, for each lump.
    RandomStream random(SEED);
    for (int i = 0; i < LUMP_COUNT; ++i) {
        // A lump sits at most 0.3 main radii out and is at most 0.7 wide, so none reaches past the
        // main heap's rim.
        const float distance = main.radius * 0.3f * random.Range(0.5f, 1.f);
        const float radius = main.radius * random.Range(0.4f, 0.7f);
        heaps.push_back({main.center + Rotated({distance, 0}, 360.f * i / LUMP_COUNT), radius, 0.8f});
    }
    return heaps;
}

Color Shade(Color paste, float thickness, Vec2 point) {
    if (thickness <= THINNEST_PASTE) return colors::CLEAR;
    const Color shaded = (paste * Lerp(0.7f, 1, thickness)).WithAlpha(SmoothStep(thickness));
    const bool isSpeck = thickness > 0.5f && GradientNoise(0.1f * point.x, 0.1f * point.y) > 0.6f;
    return isSpeck ? Lerp(shaded, colors::WHITE, 0.2f) : shaded;
}

}  // namespace

SpritePtr MakeWasabiPasteSprite(int resolution, Color color) {
    const auto size = static_cast<float>(resolution);
    const std::vector<Heap> heaps = PileUp(size);
    const auto shade = [&](int x, int y) {
        const Vec2 point(x, y);
        float thickness = 0;
        // Taking the maximum, not the sum, keeps the thickness between 0 and 1 where heaps
        // overlap.
        for (const Heap& heap : heaps) thickness = std::max(thickness, heap.ThicknessAt(point));
        return Shade(color, thickness, point);
    };
    return MakeSprite(PaintBitmap(resolution, resolution, shade), size);
}

}  // namespace game
