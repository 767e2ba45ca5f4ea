#pragma once

#include "common/core/base/base_pop_up.h"
#include "restaurant/stations/condiments/rubbing_tracker.h"

namespace game {

class SFXHelper;
class WasabiGrater;

/// The grinding game: the root is rubbed over the grater until the bar is full, three times as fast in circles.
/// It tells its grater the outcome exactly once. Lengths are in units of the canvas.
class WasabiGrindingPopUp : public BasePopUp {
public:
    Ref<RectTransform> popupPanel;
    Ref<Image> wasabiRootImage;
    Ref<Image> wasabiPasteImage;
    Ref<Image> progressBarFill;
    Ref<Text> progressText;
    Ref<Button> closeButton;
    Vec2 graterCenterOffset{-50, 0};  ///< From the middle of the panel.
    Vec2 graterAreaSize{150, 200};
    Vec2 wasabiRootCheckOffset{0, 50};  ///< From the middle of the root to the tip that rubs.
    Vec2 popupSize{650, 450};
    float requiredProgress = 100;  ///< Points; each move of the root earns those below.
    float normalProgressPerMove = 0.5f;
    float circularProgressPerMove = 1.5f;
    float grindingSoundTimeout = 0.15f;  ///< Real seconds without a move.
    RubbingTracker rubbing;
    Color normalProgressColor{0.8f, 0.8f, 0.2f, 1};
    Color circularProgressColor{0.4f, 1, 0.4f, 1};
    float maxPasteScale = 1.5f;
    Color wasabiPasteColor{0.5f, 0.8f, 0.3f, 1};
    int pasteResolution = 128;
    bool createProceduralPaste = true;  ///< Makes the paste's image and sprite when the template has none.
    Vec2 pastePositionOffset;           ///< From the middle of the grater.
    Ref<AudioSource> audioSource;
    Clip grindingLoopSound = nullptr;
    Ref<SFXHelper> sfxHelper;
    Clip grabSound = nullptr;
    Clip circularBonusSound = nullptr;
    Clip completeSound = nullptr;

    void Initialize(WasabiGrater& grater);
    float Progress() const { return currentProgress; }
    /// Cancels, unless the grinding is done already.
    void OnCloseClicked();
    void ClosePopUp() override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void SetUpPaste();
    void SetUpRoot();
    bool YieldToPause();
    void OnWasabiPointerDown();
    void OnWasabiPointerUp();
    Vec2 PointerBesideRoot() const;
    Vec2 TipOnScreen() const;
    bool IsOverGrater(Vec2 screenPoint) const;
    void Rub();
    void AddProgress();
    void ShowProgress();
    void Finish(bool success);
    void StartLoopSound();
    void StopLoopSound();

    Ref<WasabiGrater> sourceGrater;
    float currentProgress = 0;
    bool isComplete = false;
    float secondsSinceComplete = 0;
    bool isDraggingWasabi = false;
    Vec2 dragOffset;
    float lastMoveTime = 0;
};

}  // namespace game
