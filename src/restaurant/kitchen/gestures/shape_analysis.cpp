/*
 * Measures a path's roundness and closure by its mean distance from its centroid, and finds
 * corners from the angles between evenly spaced samples. The functions keep no state and only read
 * the points they are given.
 */
#include "restaurant/kitchen/gestures/shape_analysis.h"

#include <numeric>

#include "common/core/prelude.h"

namespace game {
namespace {

constexpr float MIN_RADIUS = 0.01f;
constexpr float CLOSED_BONUS = 0.1f;
constexpr float MAX_CORNER_ANGLE = 150;
constexpr int SAMPLES_PER_PATH = 10;
constexpr int CORNER_GAPS_PER_PATH = 6;

Vec2 Centroid(DrawnPath points) {
    return std::accumulate(points.begin(), points.end(), Vec2(0)) / static_cast<float>(points.size());
}

float Mean(DrawnPath points, auto measure) {
    float sum = 0;
    for (Vec2 point : points) sum += measure(point);
    return sum / static_cast<float>(points.size());
}

float MeanRadius(DrawnPath points) {
    return Mean(points, [center = Centroid(points)](Vec2 point) { return Distance(point, center); });
}

}  // namespace

// Both spans must hold at least one point: the ends are read and the mean is divided by the count.
bool IsClosed(DrawnPath path, DrawnPath outline) {
    return Distance(path.front(), path.back()) < MeanRadius(outline) / 2;
}

float CalculateCircleScore(DrawnPath path) {
    if (path.size() < 3) return 0;
    const Vec2 center = Centroid(path);
    const float radius = MeanRadius(path);
    // Rejects a mere dot, and keeps the division by radius below away from zero.
    if (radius < MIN_RADIUS) return 0;
    const float deviation = Mean(path, [&](Vec2 point) { return std::abs(Distance(point, center) - radius) / radius; });
    // A mean deviation of 0.3 scores 0.7 when open and 0.8 when closed.
    return Clamp01(1 - Clamp01(deviation) + (IsClosed(path, path) ? CLOSED_BONUS : 0));
}

float CalculateAngle(Vec2 p1, Vec2 vertex, Vec2 p2) {
    // Rounding can push the dot product slightly past 1, where acos yields NaN.
    return ToDegrees(std::acos(Clamp(glm::dot(Normalized(p1 - vertex), Normalized(p2 - vertex)), -1, 1)));
}

std::vector<int> FindCorners(DrawnPath path, int maxCorners) {
    struct Bend {
        int index;
        float angle;
    };
    const int count = Count(path);
    const int step = std::max(1, count / SAMPLES_PER_PATH);
    std::vector<Bend> bends;
    for (int i = step; i < count - step; i += step) {
        const float angle = CalculateAngle(path[i - step], path[i], path[i + step]);
        if (angle < MAX_CORNER_ANGLE) bends.push_back({i, angle});
    }
    // Sharpest first, so that of two neighbouring bends the sharper one is kept.
    std::ranges::stable_sort(bends, {}, &Bend::angle);

    std::vector<int> corners;
    for (const Bend& bend : bends) {
        // With 47 points the step is 4 and the gap 47 / 6 = 7, so after a corner at 8 a bend at 12
        // is dropped and one at 16 may stay.
        const auto isBeside = [&](int corner) { return std::abs(corner - bend.index) < count / CORNER_GAPS_PER_PATH; };
        if (Count(corners) < maxCorners && std::ranges::none_of(corners, isBeside)) corners.push_back(bend.index);
    }
    std::ranges::sort(corners);
    return corners;
}

}  // namespace game
