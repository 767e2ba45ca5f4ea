#pragma once

#include "common/core/base/singletons.h"

namespace game {

class SlicedRoll;
class SliceKnife;

/// A panel on which the player has a few seconds to draw a knife along every cut line of a roll.
/// It sits on an object that stays active, outside `minigamePanel`.
class SushiSliceMinigame : public Component, public StaticInstance<SushiSliceMinigame> {
public:
    Ref<GameObject> minigamePanel;
    Ref<Image> timerBar;
    Ref<Button> closeButton;
    Ref<SlicedRoll> roll;
    Ref<SliceKnife> knife;
    float knifeCollisionRadius = 20;  ///< Added to half a dash's length.
    float timeLimit = 10;
    Ref<AudioSource> audioSource;
    Clip sliceSound = nullptr;
    Clip completeSound = nullptr;
    Clip failSound = nullptr;

    bool IsPlaying() const { return isPlaying; }

    /// One of the callbacks runs after the panel has closed, unless another game is started before that.
    void StartMinigame(SpritePtr sushiSprite, Action onSuccessCallback, Action onFailCallback);
    /// Fails at once and silently.
    void CancelMinigame();

private:
    void OnCreate() override;
    void OnUpdate() override;

    void SetShown(bool shown);
    void UpdateTimerBar();
    void OnLineCompleted();
    void Finish(bool success);
    void Close(bool success);

    bool isPlaying = false;
    float currentTime = 0;  ///< Seconds left.
    Action onSuccess;
    Action onFail;
};

}  // namespace game
