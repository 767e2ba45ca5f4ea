#pragma once

#include "common/core/base/singletons.h"
#include "restaurant/areas/sushi_area_type.h"

namespace game {

/// How the camera shows one area.
struct SushiAreaData {
    SushiAreaType areaType = SushiAreaType::None;
    Vec3 cameraPosition;
    float cameraSize = 5;        ///< Half the height of the view.
    bool isMainGameArea = true;  ///< A working area of the restaurant, as opposed to a place in town.
    bool allowNavigation = true;
};

/// Knows where the player is, and takes the camera from one area to another, usually behind the curtain.
class SushiAreaController : public Component, public StaticInstance<SushiAreaController> {
public:
    std::vector<SushiAreaData> areaDataList;
    SushiAreaType startingArea = SushiAreaType::Order;
    Ref<FollowCamera> virtualCamera;
    Ref<GameObject> cameraTarget;

    Event<SushiAreaType> OnAreaChanged;
    Event<> OnAreaTransitionStarted;
    Event<> OnAreaTransitionCompleted;

    /// The old area until the curtain has closed.
    SushiAreaType CurrentArea() const { return currentArea; }
    GameObject* CameraTarget() const { return cameraTarget; }
    bool IsTransitioning() const { return isTransitioning; }
    const SushiAreaData* GetAreaData(SushiAreaType areaType) const;
    const SushiAreaData* GetCurrentAreaData() const { return GetAreaData(currentArea); }
    bool IsInMainGameArea() const;
    bool ShouldShowNavigationButtons() const;

    /// Silently dropped during another transition, and when it leads away from where the tutorial wants the player.
    void ChangeArea(SushiAreaType targetArea, bool animate = true, bool longTransition = false);
    /// `onFadeOutComplete` runs behind the closed curtain, just before the camera jumps.
    void ChangeAreaWithCallback(SushiAreaType targetArea, Action onFadeOutComplete, bool animate, bool longTransition);

    bool CanGoLeft() const;
    bool CanGoRight() const;
    void GoLeft() { Step(-1); }
    void GoRight() { Step(+1); }
    static void MoveLeft();
    static void MoveRight();

    /// 0 to 2 for the working areas from left to right; -1 for any other.
    static int AreaPhysicalIndex(SushiAreaType area);
    static bool IsCloserToTarget(SushiAreaType from, SushiAreaType to, SushiAreaType target);

private:
    void OnCreate() override;
    void OnStart() override;

    bool TutorialAllows(SushiAreaType targetArea) const;
    SushiAreaType Neighbour(int direction) const;
    void Step(int direction);
    void SetCameraPosition(Vec3 position, float size);
    Routine RestoreDamping();

    SushiAreaType currentArea = SushiAreaType::None;
    bool isTransitioning = false;
};

/// Where the player is; `None` in a scene that has no areas.
SushiAreaType CurrentSushiArea();

}  // namespace game
