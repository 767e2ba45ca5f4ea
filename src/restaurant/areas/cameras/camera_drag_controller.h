#pragma once

#include <optional>

#include "common/core/base/singletons.h"

namespace game {

/// Pans the two views that are wider than the screen, the kitchen and the city map, by dragging or by keys.
class CameraDragController : public Component, public StaticInstance<CameraDragController> {
public:
    float kitchenMinX = -53;
    float kitchenMaxX = -30;
    float kitchenDragSpeed = 1;       ///< World units for 100 pixels.
    float kitchenKeyboardSpeed = 15;  ///< World units a second.
    float kitchenSmoothing = 10;      ///< Rate of approach, per second.
    float mapMinX = -20;
    float mapMaxX = 20;
    float mapDragSpeed = 1;  ///< World units for 100 pixels.
    float mapKeyboardSpeed = 15;
    float mapSmoothing = 10;      ///< Rate of approach, per second.
    float leftDragThreshold = 5;  ///< Pixels beyond which a press on the map is a drag, not a click.
    Ref<Camera> uiCamera;

    bool IsAtLeftEdge() const;
    bool IsAtRightEdge() const;
    /// Still true in the frame of the release, so that the end of a drag is not taken for a click.
    bool WasLeftDragging() const { return leftDragExceededThreshold; }
    bool IsDragging() const { return rightDrag || leftDragExceededThreshold; }
    void ResetMapCamera();
    /// Once the player is not turning it, the kitchen's view eases there, as after a drag, within its bounds. Forgotten
    /// when the player goes to another room.
    void TurnKitchenTo(float x) { wantedX = x; }

private:
    /// The view being panned and its settings.
    struct Pan {
        GameObject& subject;
        float minX, maxX, dragSpeed, keyboardSpeed, smoothing;
    };
    struct Grip {
        Vec2 pointer;
        float subjectX;
    };

    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    void OnAreaChanged();
    void PanMap();
    void PanKitchen();
    void FollowRightDrag(const Pan& pan);
    void FollowLeftDrag(const Pan& pan);
    void FollowKeys(const Pan& pan);
    void TurnAsWanted(const Pan& pan);
    void Pull(const Pan& pan, const Grip& grip);
    void EaseTowardsTarget(const Pan& pan);
    void DropLeftDrag();

    Ref<GameObject> cameraTarget;
    std::optional<Grip> rightDrag;
    std::optional<Grip> leftDrag;
    bool leftDragExceededThreshold = false;
    float dragTargetX = 0;
    std::optional<float> wantedX;
    bool wasMapOpen = false;
    bool mapFirstOpen = true;
};

}  // namespace game
