#pragma once

#include "common/core/prelude.h"

/// Finding what a carried thing is dropped on.

namespace game {

/// Measured in x and y, the bound included.
inline bool IsInReach(Vec3 a, Vec3 b, float reach) {
    return PlanarDistance(a, b) <= reach;
}

/// Of those that pass `test(T&)`, the one with the lowest `distance(T&)`. The first in the scene wins a tie.
template <class T, class Test, class Measure>
T* FindNearestBy(Measure distance, Test test) {
    T* nearest = nullptr;
    ForEach<T>([&](T& candidate) {
        if (std::invoke(test, candidate) && (!nearest || distance(candidate) < distance(*nearest))) {
            nearest = &candidate;
        }
    });
    return nearest;
}

/// The same, by the distance from `point` in x and y.
template <class T, class Test>
T* FindNearest(Vec3 point, Test test) {
    return FindNearestBy<T>([point](const T& candidate) { return PlanarDistance(point, candidate.Position()); }, test);
}

}  // namespace game
