#pragma once

#include <optional>

#include "common/core/prelude.h"

namespace game {

/// The knife of the slicing game, on an image. It follows the held pointer and leaves a fading trail.
class SliceKnife : public Component {
public:
    /// The way the knife went in one frame, in its parent's space.
    struct Cut {
        Vec2 from;
        Vec2 to;
    };

    Vec2 knifeStartPosition{-250, 0};
    SpritePtr knifeIdleSprite;  ///< The image's own if unset.
    SpritePtr knifeCuttingSprite;
    float knifeRotationWhileCutting = -45;
    Vec2 knifeBladeLocalOffset{0, -50};  ///< Where the trail comes from.

    bool enableSlashTrail = true;
    Template slashTrailTemplate;
    Color slashTrailColor{1, 1, 0.8f, 0.8f};
    float trailSegmentDistance = 10;  ///< A shorter move leaves no trail.
    float trailFadeDuration = 0.15f;
    float trailWidth = 4;

    void ResetKnifePosition();
    /// Call once a frame. A press makes the knife jump to the pointer, and that jump cuts too.
    std::optional<Cut> HandleKnifeDrag();

private:
    void OnCreate() override;

    void SetKnifeCuttingMode(bool cutting);
    void CreateSlashTrail(const Cut& cut);
    GameObject& CreateDefaultSlashTrail() const;

    bool isDraggingKnife = false;
    float originalKnifeRotation = 0;
};

}  // namespace game
