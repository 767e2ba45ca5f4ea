#pragma once

#include "common/core/prelude.h"

namespace game {

class ServingPlate;

/// The used plates in front of one customer. The player carries the whole pile off by its bottom plate; the next plate
/// then starts a new one.
class DirtyPile {
public:
    DirtyPile() = default;
    DirtyPile(Vec3 base, float heightStep) : base(base), heightStep(heightStep) {}

    Vec3 Base() const { return base; }
    /// Bottom first. Empty once the pile has been taken away.
    std::vector<Ref<ServingPlate>> Plates() const;
    int Height() const { return Count(Plates()); }
    Vec3 NextPosition() const;
    int NextSortingOrder() const;
    void Add(ServingPlate& plate);

private:
    bool IsInPlace() const;

    Vec3 base;
    float heightStep = 0;
    Ref<ServingPlate> bottom;
};

}  // namespace game
