#pragma once

#include "common/core/prelude.h"

namespace game {

/// From red with no patience left, through yellow, to green with all of it.
Color PatienceColor(float share);

/// A bar that shrinks towards its left end as a customer's patience runs out.
class PatienceBar {
public:
    Ref<SpriteRenderer> background;
    Ref<SpriteRenderer> fill;  ///< Sliceable, with its pivot in the middle.

    /// Takes the fill as it is now for the full bar.
    void Measure();
    void Show(bool show) const;
    void SetShare(float share) const;

private:
    Vec2 fullSize;
    Vec3 fullPosition;
};

}  // namespace game
