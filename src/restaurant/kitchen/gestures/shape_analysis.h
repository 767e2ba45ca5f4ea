#pragma once

#include <span>
#include <vector>

#include "engine/base/math.h"

/// The geometry by which a drawn path is told to be round or cornered.
namespace game {

using DrawnPath = std::span<const engine::Vec2>;

/// From 0 to 1: how evenly far the points lie from their centre, with a bonus for a closed path.
float CalculateCircleScore(DrawnPath path);

/// Degrees between the two legs; 90 when one of them has no length.
float CalculateAngle(engine::Vec2 p1, engine::Vec2 vertex, engine::Vec2 p2);

/// The indices of the sharpest bends that lie well apart, in path order. The path's two ends never count.
std::vector<int> FindCorners(DrawnPath path, int maxCorners);

/// The ends of the path lie within half the mean radius of `outline` of each other.
bool IsClosed(DrawnPath path, DrawnPath outline);

}  // namespace game
