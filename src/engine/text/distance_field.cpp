#include "engine/text/distance_field.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Measures from any cell of a two-tone bitmap to the nearest cell of the other tone, up to a limit.
class EdgeFinder {
public:
    EdgeFinder(const GlyphCoverage& coverage, int cornerMargin, int columns, int rows)
        : glyph(coverage), margin(cornerMargin), width(columns), height(rows), alongRow(columns * rows) {
        for (int y = 0; y < height; ++y) MeasureRow(y);
    }

    /// Positive inside the glyph. Near the edge it is averaged with the neighbours', which irons out the cells' steps.
    float SmoothDistance(int x, int y) const {
        const float distance = SignedDistance(x, y);
        if (std::abs(distance) > NEAR_EDGE) return distance;
        float sum = 0;
        for (int row = y - 1; row <= y + 1; ++row) {
            for (int column = x - 1; column <= x + 1; ++column) sum += SignedDistance(column, row);
        }
        return sum / 9;
    }

private:
    static constexpr float NEAR_EDGE = 3;

    float SignedDistance(int x, int y) const {
        const bool inside = alongRow[y * width + x] > 0;
        int nearest = margin * margin;
        for (int step = 0; step * step < nearest; ++step) {
            for (const int row : {y - step, y + step}) {
                if (row < 0 || row >= height) continue;
                const int across = alongRow[row * width + x];
                nearest = std::min(nearest, step * step + ((across > 0) == inside ? across * across : 0));
            }
        }
        // The edge runs between the two cells, half a cell short of the other's centre.
        const float distance = std::sqrt(static_cast<float>(nearest)) - 0.5f;
        return inside ? distance : -distance;
    }

    bool IsInside(int x, int y) const {
        x -= margin;
        y -= margin;
        return x >= 0 && y >= 0 && x < glyph.width && y < glyph.height && glyph.values[y * glyph.width + x] >= 128;
    }

    void MeasureRow(int y) {
        for (int first = 0, end = 0; first < width; first = end) {
            const bool inside = IsInside(first, y);
            while (end < width && IsInside(end, y) == inside) ++end;
            for (int x = first; x < end; ++x) {
                const int distance = std::min(first > 0 ? x - first + 1 : margin, end < width ? end - x : margin);
                alongRow[y * width + x] = inside ? distance : -distance;
            }
        }
    }

    const GlyphCoverage& glyph;
    int margin;
    int width;
    int height;
    std::vector<int> alongRow;  ///< Signed distance to the other tone within the cell's own row.
};

}  // namespace

Bitmap MakeDistanceField(const GlyphCoverage& glyph, int oversampling, int reach) {
    const int width = (glyph.width + oversampling - 1) / oversampling + 2 * reach;
    const int height = (glyph.height + oversampling - 1) / oversampling + 2 * reach;
    const int margin = reach * oversampling;
    const EdgeFinder edges(glyph, margin, width * oversampling, height * oversampling);

    return PaintBitmap(width, height, [&](int x, int y) {
        const float distance =
            edges.SmoothDistance(x * oversampling + oversampling / 2, y * oversampling + oversampling / 2);
        return Color{1, 1, 1, 0.5f + distance / static_cast<float>(2 * margin)};
    });
}

}  // namespace engine
