#pragma once

#include "common/core/prelude.h"
#include "engine/ui/pointer_handlers.h"

namespace game {

class SFXHelper;

/// Slides up with a step's text and types it out. After a step that asks for an action it leaves a small button behind
/// to read the text again. All of it runs on real time.
class TutorialPanel : public Component {
public:
    Ref<Image> characterImage;
    Ref<Text> descriptionText;
    Ref<Button> dismissButton;
    Ref<Button> rereadButton;   ///< A child, which must show while the panel itself is down and transparent.
    float animDuration = 0.4f;  ///< Seconds of real time.
    float hiddenYOffset = -300;
    bool useTypewriter = true;
    float typewriterSpeed = 0.03f;  ///< Seconds of real time a letter.
    bool allowSkipTypewriter = true;
    float rereadFadeDuration = 0.3f;  ///< Seconds of real time.
    Ref<SFXHelper> sfxHelper;
    Clip dismissSound = nullptr;
    Clip rereadSound = nullptr;

    /// `text` is translated and coloured already.
    void Show(std::string text, SpritePtr characterSprite);
    void Hide();
    /// The player has set about what the text says: it stays up to be read, and a press on it reaches what lies
    /// under it, unless it is on the OK.
    void StayWhileWorkedOn();
    void ShowRereadButton();
    void HideRereadButton();

    /// While the text is being typed, this only completes it.
    void OnDismissClicked();
    /// The OK, even while the text is being typed.
    void Close();
    void OnRereadClicked();
    void CompleteTypewriter();

    /// While a text is up, on the screen in pixels of the frame: the sheet and the character over its corner, where
    /// they come to rest once risen. None while the sheet is down, as only the button to read it again shows then.
    std::vector<Rect> ScreenPlaces() const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnLanguageChanged();
    /// Whether a press on the sheet itself is taken, as its OK.
    void SetTakesPresses(bool takes);
    Routine Typewrite();
    Routine SlideIn();
    Routine SlideOut();
    Routine FadeRereadIn();
    Routine FadeRereadOut();

    Ref<RectTransform> panelRect;
    Ref<CanvasGroup> canvasGroup;
    Ref<CanvasGroup> rereadCanvasGroup;
    Vec2 shownPosition;
    Vec2 hiddenPosition;
    std::string fullText;
    bool isShown = false;
    bool showRereadAfterHide = false;
    RoutineHandle animHandle, typewriterHandle, rereadAnimHandle;
};

/// Makes a click anywhere on the panel its OK.
class TutorialOnClick : public Component, public IClickHandler {
public:
    Ref<TutorialPanel> panel;  ///< The one on the same object unless set.

private:
    void OnUiClick(const PointerEvent& event) override;
};

}  // namespace game
