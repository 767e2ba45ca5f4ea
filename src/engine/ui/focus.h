#pragma once

#include "engine/base/service.h"
#include "engine/scene/game_object.h"

namespace engine {

class Selectable;

/// The selected control, and how the arrow keys and the d-pad move from it to its neighbours.
class Focus : public Service<Focus> {
public:
    GameObject* Selected() const { return selected; }
    void Select(GameObject* object);
    /// A press takes the selection along only where there is one, as in a menu. In play the arrows stay the game's.
    void FollowPress(Selectable& control);
    /// Whether the keys or the pad were used since the pointer last moved, so that the selection should show.
    bool IsShown() const { return shown; }

    void HandleInput();

private:
    Selectable* SelectedControl() const;
    void SetShown(bool isShown);
    /// The direction pressed this frame or repeated by being held; zero for none.
    Vec2 ReadStep();
    void Move(Selectable& from, Vec2 direction);

    Ref<GameObject> selected;
    bool shown = false;
    bool cameByPointer = false;  ///< Enter does not press again what was just clicked.
    float nextRepeat = 0;
};

}  // namespace engine
