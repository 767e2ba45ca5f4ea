#pragma once

#include "common/core/world/gauge.h"

namespace game {

struct PieStyle {
    enum class Wedge {
        Grows,    ///< The wedge is the time gone by.
        Shrinks,  ///< The wedge is the time left.
    };

    Wedge wedge = Wedge::Grows;
    float size = 0.8f;
    Color background = colors::WHITE;
    Color fill{0.2f, 0.2f, 0.2f, 1};
    int sortingOrder = 15;
};

/// A disc with a wedge whose edge sweeps clockwise from twelve o'clock. It has a plum rim, a shaded face, a shine and a
/// hub, like a thing drawn for the game; the style gives its colours.
class PieTimer : public Gauge {
public:
    /// A hidden timer on a new child of `parent`.
    static PieTimer& Create(GameObject& parent, std::string name, Vec3 offset, const PieStyle& style);

    Rect Bounds() const override;

private:
    void Draw(DrawList& list) override;
    Rect Face() const;

    PieStyle style;
};

}  // namespace game
