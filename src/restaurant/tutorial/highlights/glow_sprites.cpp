/*
 * Paints glow sprites in memory. The outline glow samples a sprite's pixels into a grid, spreads
 * the distance to the nearest opaque cell in two sweeps, and turns distance into fading alpha. The
 * rounded square needs no source picture, as its distance comes from a formula.
 */
#include "restaurant/tutorial/highlights/glow_sprites.h"

#include <glm/common.hpp>

#include "engine/graphics/sprite.h"

namespace game {
namespace {

using Cell = glm::ivec2;

constexpr float OPAQUE_FROM = 0.1f;
constexpr float DIAGONAL_STEP = 1.414f;

/// For each cell, about how far the nearest opaque one is.
class DistanceGrid {
public:
    // Width plus height exceeds any distance within the grid, so the first real one found replaces
    // it.
    explicit DistanceGrid(Cell size) : size(size), cells(size.x * size.y, static_cast<float>(size.x + size.y)) {}

    float& At(Cell cell) { return cells[cell.y * size.x + cell.x]; }

    /// Up the rows from the left for direction 1; back down for -1. Each cell learns from those already passed.
    void Sweep(int direction) {
        const std::pair<Cell, float> passed[] = {
            {{-1, 0}, 1}, {{0, -1}, 1}, {{-1, -1}, DIAGONAL_STEP}, {{1, -1}, DIAGONAL_STEP}};
        for (int i = 0; i < Count(cells); ++i) {
            const int index = direction > 0 ? i : Count(cells) - 1 - i;
            const Cell cell(index % size.x, index / size.x);
            for (const auto& [offset, step] : passed) {
                // For the way back the offsets are mirrored, so they again point at cells already
                // passed.
                const Cell other = cell + offset * direction;
                if (other.x >= 0 && other.y >= 0 && other.x < size.x && other.y < size.y)
                    At(cell) = std::min(At(cell), At(other) + step);
            }
        }
    }

private:
    Cell size;
    std::vector<float> cells;
};

bool HasOpaquePixel(const Bitmap& pixels, Cell from, Cell to) {
    for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) {
            if (ToColor(pixels.At(x, y)).a > OPAQUE_FROM) return true;
        }
    }
    return false;
}

int MarginFor(int longestSide, bool lowRes) {
    // For a longest side of 60, low resolution gives 60 / 8 = 7, cut to 6, and the other gives 10.
    return lowRes ? Clamp(longestSide / 8, 3, 6) : Clamp(longestSide / 6, 6, 14);
}

}  // namespace

SpritePtr CreateOutlineGlowFromSprite(const Sprite& source, bool lowResGlow) {
    if (!source.texture) return nullptr;
    const Bitmap& pixels = source.texture->Pixels();
    const Cell corner(glm::floor(source.rect.min));
    const Cell origin = glm::max(corner, 0);
    // Trims the sprite's rectangle to the texture, so no pixel outside it is read.
    const Cell full = glm::min(corner + Cell(source.rect.Size()), Cell(pixels.Width(), pixels.Height())) - origin;
    if (full.x <= 0 || full.y <= 0) return nullptr;

    const float limit = lowResGlow ? 384 : 640;
    // Only shrinks: with a limit of 640, a side of 1280 gets 0.5 and one of 100 keeps 1.
    const float scale = std::min(1.f, limit / static_cast<float>(std::max(full.x, full.y)));
    const Cell size = glm::max(Cell(glm::roundEven(Vec2(full) * scale)), 1);
    const int margin = MarginFor(std::max(size.x, size.y), lowResGlow);
    const Cell total = size + 2 * margin;

    DistanceGrid grid(total);
    const Vec2 covered = Vec2(full) / Vec2(size);
    for (Cell cell(0); cell.y < size.y; ++cell.y) {
        for (cell.x = 0; cell.x < size.x; ++cell.x) {
            // Rounding down here and up below leaves no source pixel out, so thin lines survive
            // shrinking. At 2.5 pixels a cell, cell 1 reads pixels 2 to 4.
            const Cell from(covered * Vec2(cell));
            const Cell to = glm::min(Cell(glm::ceil(covered * Vec2(cell + 1))), full);
            if (HasOpaquePixel(pixels, origin + from, origin + to)) grid.At(cell + margin) = 0;
        }
    }
    // The opaque cells must be zero by now. One sweep alone would leave the cells before the shape
    // without their distance.
    grid.Sweep(1);
    grid.Sweep(-1);

    Bitmap glow = PaintBitmap(total.x, total.y, [&](int x, int y) {
        const float distance = grid.At({x, y});
        // The shape itself stays clear, and the ring fades outwards: with a margin of 8, distance
        // 4 gives half strength.
        return colors::WHITE.WithAlpha(distance == 0 ? 0 : SmoothStep(1 - distance / static_cast<float>(margin)));
    });
    // Shifted by the margin to stay on the same point of the picture: for a 100-pixel square with
    // margin 14, (50 + 14) / 128 = 0.5.
    const Vec2 pivot = (source.pivot * source.PixelSize() * scale + static_cast<float>(margin)) / Vec2(total);
    return MakeSprite(std::move(glow), source.pixelsPerUnit * scale, pivot);
}

const SpritePtr& RoundedRectGlowSprite() {
    constexpr int SIDE = 64;
    constexpr float HALF = SIDE / 2.f, INNER_HALF = 16, CORNER_RADIUS = 6, BAND = 12;
    const auto shade = [](int x, int y) {
        const Vec2 q = glm::abs(Vec2(x, y) - HALF) - INNER_HALF;
        // Negative inside the outline, zero on it. At (54, 32), q is (6, -16), so 0 + 6 - 6 = 0
        // and the glow is strongest.
        const float distance = std::min(std::max(q.x, q.y), 0.f) + Length(glm::max(q, 0.f)) - CORNER_RADIUS;
        const float strength = Clamp01(1 - std::abs(distance) / BAND);
        return colors::WHITE.WithAlpha(strength * strength);
    };
    static const SpritePtr sprite = MakeSprite(PaintBitmap(SIDE, SIDE, shade), HALF);
    return sprite;
}

}  // namespace game
