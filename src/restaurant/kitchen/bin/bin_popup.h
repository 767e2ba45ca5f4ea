#pragma once

#include "common/core/prelude.h"
#include "restaurant/kitchen/records/plate_tier.h"

namespace game {

/// The speech bubble above the bin. It shows either a plate tier or a tip, and fades in and out.
/// It sits on an object that stays active; `plateHintCanvas` is what it hides.
class BinPopup : public Component {
public:
    Ref<GameObject> plateHintCanvas;
    Ref<CanvasGroup> plateHintCanvasGroup;
    Ref<Image> tierDisplayImage;
    PerTier<SpritePtr> tierSprites;
    SpritePtr fallbackTierSprite;  ///< Tinted, for a tier that has no picture.
    Ref<Label> tipText;
    float fadeDuration = 0.2f;
    float tipDuration = 5;

    bool IsPlateHintShowing() const { return content == Content::PlateHint; }
    bool IsTipShowing() const { return content == Content::Tip; }

    void ShowPlateHint(PlateTier tier);
    void HidePlateHint() { Hide(Content::PlateHint); }
    /// A duration of 0 or less stands for `tipDuration`.
    void ShowTip(const std::string& message, float duration);
    void HideTip() { Hide(Content::Tip); }

private:
    enum class Content { Nothing, PlateHint, Tip };

    void OnCreate() override;

    void Show(Content newContent);
    void Hide(Content expected);
    Routine FadePopup(bool fadeIn);

    Content content = Content::Nothing;
    RoutineHandle fadeRoutine;
    RoutineHandle tipRoutine;
};

}  // namespace game
