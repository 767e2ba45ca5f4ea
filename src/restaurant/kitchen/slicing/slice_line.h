#pragma once

#include "common/core/prelude.h"

namespace game {

/// Whether the segment, ends included, touches the disc.
bool LineIntersectsCircle(Vec2 lineStart, Vec2 lineEnd, Vec2 circleCenter, float radius);

/// A column of dashes between two pieces of a roll. It is complete once the knife has touched every dash.
class SliceLine : public Component {
public:
    Event<> OnCompleted;

    bool IsCompleted() const { return isCompleted; }

    /// Takes the images among its children as the dashes.
    void CollectDashes();
    /// The knife's way in this frame, in the space of the line's parent.
    void CheckKnifeCollision(Vec2 fromPos, Vec2 toPos, float radius);
    void ResetLine();

private:
    struct Dash {
        Ref<Image> image;
        Color originalColor;
        bool sliced = false;
    };

    void SliceDash(Dash& dash);

    std::vector<Dash> dashes;
    bool isCompleted = false;
};

}  // namespace game
