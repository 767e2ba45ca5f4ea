#pragma once

#include "common/core/base/singletons.h"
#include "common/core/prelude.h"
#include "common/core/widgets/screen_element.h"

namespace game::vending {

class AreaModel;

/// The two buttons that step along a street.
class MachineAutoSnapElement : public ScreenElement {
public:
    Ref<Button> nextMachine;
    Ref<Button> previousMachine;

    /// Replaces what the buttons do.
    void OnAreaChanged(Action snapNextMachine, Action snapPreviousMachine);
};

/// Moves the camera from machine to machine, round and round.
class MachineAutoSnapController : public Singleton<MachineAutoSnapController> {
public:
    Ref<MachineAutoSnapElement> snapElement;
    float snapDuration = 0.6f;
    Ease snapEase = Ease::InOutSine;

    void HandleAreaChanged();
    void GoToNextMachine() { Step(1); }
    void GoToPreviousMachine() { Step(-1); }
    void SnapToCurrentMachine();
    /// The buttons appear only in a street.
    void Show();
    void Hide();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Step(int direction);

    Ref<AreaModel> area;
    int currentIndex = -1;
    bool isActive = false;
    Tween snap;
};

}  // namespace game::vending
