/*
 * Slides a sheet with a tutorial step's text into view, types the text out letter by letter and
 * takes the sheet away again. Show starts the typing and the rise side by side; an OK goes through
 * OnDismissClicked and Close to Hide, and then the tutorial manager hears of it through
 * OnPanelDismissed. isShown turns false as soon as the sheet starts to leave, so the slide
 * outlives it, and showRereadAfterHide tells the end of that slide whether the reread button stays
 * behind. That button asks the manager to show the step again.
 */
#include "restaurant/tutorial/tutorial_panel.h"

#include "common/frontend/audio/sfx_helper.h"
#include "common/frontend/localization/localization_manager.h"
#include "common/frontend/localization/translate.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "restaurant/tutorial/tutorial_manager.h"

namespace game {
namespace {

constexpr float REREAD_HIDDEN_SCALE = 0.5f;

/// Where the letter that starts at `offset` ends, in UTF-8.
std::size_t EndOfLetter(const std::string& text, std::size_t offset) {
    // Bytes of the form 10xxxxxx continue a letter. For the two bytes C3 A9 at offset 0, the loop
    // steps over A9 and the function returns 2, so a letter is never cut in half.
    const auto continues = [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; };
    for (++offset; offset < text.size() && continues(text[offset]);) ++offset;
    return offset;
}

}  // namespace

// The position set in the scene is taken as the resting place, so it must be read before the sheet
// is moved away. With the default offset of -300 the sheet starts 300 units from there.
void TutorialPanel::OnCreate() {
    panelRect = RectTransform::Of(*this);
    canvasGroup = Object().GetOrAddComponent<CanvasGroup>();
    shownPosition = panelRect->AnchoredPosition();
    hiddenPosition = shownPosition + Vec2(0, hiddenYOffset);
    panelRect->SetAnchoredPosition(hiddenPosition);
    canvasGroup->SetShown(false);

    if (dismissButton) dismissButton->OnClick.Subscribe(this, &TutorialPanel::OnDismissClicked);
    if (!rereadButton) return;
    rereadButton->OnClick.Subscribe(this, &TutorialPanel::OnRereadClicked);
    rereadCanvasGroup = rereadButton->Object().GetOrAddComponent<CanvasGroup>();
    SetActive(rereadButton, false);
}

void TutorialPanel::OnEnable() {
    if (auto* translator = LocalizationManager::Instance())
        translator->OnLanguageChanged.Subscribe(this, &TutorialPanel::OnLanguageChanged);
}

void TutorialPanel::OnDisable() {
    if (auto* translator = LocalizationManager::Instance()) translator->OnLanguageChanged.Unsubscribe(this);
}

// Can be called while an earlier text is still sliding out or the reread button is fading. The
// flag and the fade are cleared first, so that neither brings the button back or switches it off
// later, under the new text.
void TutorialPanel::Show(std::string text, SpritePtr characterSprite) {
    Object().SetActive(true);
    fullText = std::move(text);
    showRereadAfterHide = false;
    rereadAnimHandle.Stop();
    SetActive(rereadButton, false);
    Log::Info("[TutorialPanel] Show called: textLen={0} sprite={1} charImg={2} descTxt={3} btn={4} typewriter={5}",
              fullText.size(), characterSprite != nullptr, characterImage != nullptr, descriptionText != nullptr,
              dismissButton != nullptr, useTypewriter);

    if (characterImage) {
        characterImage->SetEnabled(characterSprite != nullptr);
        characterImage->SetSprite(std::move(characterSprite));
    }
    // Undoes an earlier StayWhileWorkedOn, which would otherwise let presses pass through the new
    // text as well.
    SetTakesPresses(true);
    useTypewriter ? RestartRoutine(typewriterHandle, Typewrite()) : CompleteTypewriter();
    if (dismissButton) SetLocalizedText(dismissButton->Object().GetComponentInChildren<Text>(), "OK");
    RestartRoutine(animHandle, SlideIn());
    isShown = true;
}

// A second call does nothing, so a slide that has begun is not started over.
void TutorialPanel::Hide() {
    if (!std::exchange(isShown, false)) return;
    typewriterHandle.Stop();
    RestartRoutine(animHandle, SlideOut());
}

void TutorialPanel::StayWhileWorkedOn() {
    if (isShown) SetTakesPresses(false);
}

void TutorialPanel::SetTakesPresses(bool takes) {
    if (auto* sheet = GetComponent<Image>()) sheet->raycastTarget = takes;
}

// With skipping allowed, the first press during typing fills in the text and the second one closes
// the sheet. Without it, the first press closes at once.
void TutorialPanel::OnDismissClicked() {
    if (!isShown) return;
    if (typewriterHandle.IsRunning() && allowSkipTypewriter) return CompleteTypewriter();
    Close();
}

void TutorialPanel::Close() {
    if (!isShown) return;
    PlaySfx(sfxHelper, dismissSound);
    Hide();
    // Set before the manager is told, so that a HideRereadButton call made in reply can still
    // clear it.
    showRereadAfterHide = true;
    if (auto* tutorial = TutorialManager::Instance()) tutorial->OnPanelDismissed();
}

void TutorialPanel::OnRereadClicked() {
    PlaySfx(sfxHelper, rereadSound);
    if (auto* tutorial = TutorialManager::Instance()) tutorial->ReshowCurrentStep();
}

void TutorialPanel::CompleteTypewriter() {
    typewriterHandle.Stop();
    SetDynamicText(descriptionText, fullText);
}

std::vector<Rect> TutorialPanel::ScreenPlaces() const {
    if (!isShown || !panelRect || !Object().IsActive()) return {};
    // The sheet may still be rising: it is measured where it is, and moved to where it stops.
    const GameObject* frame = Object().Parent();
    // Anchored positions are in the parent's units, so the distance left to rise is turned into
    // pixels through the parent. For a sheet resting at y 0 and now at -120, that is 120 units,
    // scaled to the screen; at rest it is zero.
    const Affine toScreen = frame ? frame->GetComponent<RectTransform>()->LocalToScreen() : panelRect->LocalToScreen();
    const Vec2 rise = toScreen.ApplyToVector(shownPosition - panelRect->AnchoredPosition());
    const auto risen = [rise](const Rect& place) { return Rect{place.min + rise, place.max + rise}; };
    std::vector<Rect> places{risen(panelRect->ScreenRect())};
    if (characterImage && characterImage->IsEnabled())
        places.push_back(risen(RectTransform::Of(*characterImage).ScreenRect()));
    return places;
}

void TutorialPanel::OnLanguageChanged() {
    const auto* tutorial = TutorialManager::Instance();
    if (!isShown || !tutorial || !tutorial->IsActive()) return;
    // The text held here is already translated, so it is built anew from the active step. Typing
    // is then completed rather than continued, as its offset belongs to the old text and could
    // fall inside a letter of the new one.
    fullText = tutorial->FormatBracketsPublic(T(tutorial->ActiveStep()->description));
    CompleteTypewriter();
}

Routine TutorialPanel::Typewrite() {
    SetDynamicText(descriptionText, "");
    // "<b>Hi</b>" is shown up to 3, 4, 5 and 9 bytes with only two waits, one for each letter. A
    // '<' with no '>' after it is typed like a letter.
    for (std::size_t shown = 0; shown < fullText.size();) {
        // A tag appears whole and takes no time.
        const std::size_t tagEnd = fullText[shown] == '<' ? fullText.find('>', shown) : std::string::npos;
        const bool isTag = tagEnd != std::string::npos;
        shown = isTag ? tagEnd + 1 : EndOfLetter(fullText, shown);
        SetDynamicText(descriptionText, fullText.substr(0, shown));
        if (!isTag) co_await WaitReal(typewriterSpeed);
    }
}

// The sheet blocks raycasts from the start but becomes interactable only once it has risen. It
// sets out from the hidden position even when it interrupts a slide out.
Routine TutorialPanel::SlideIn() {
    canvasGroup->interactable = false;
    canvasGroup->blocksRaycasts = true;
    const auto rise = [this](float t) {
        panelRect->SetAnchoredPosition(Lerp(hiddenPosition, shownPosition, t));
        canvasGroup->SetAlpha(t);
    };
    co_await Animate(animDuration, Ease::OutCubic, rise, Clock::Real);
    canvasGroup->interactable = true;
}

Routine TutorialPanel::SlideOut() {
    canvasGroup->interactable = false;
    // Starts from wherever the sheet is now, so a rise cut short turns back without a jump: from
    // alpha 0.6, halfway through gives 0.3.
    const auto sink = [this, from = panelRect->AnchoredPosition(), alpha = canvasGroup->Alpha()](float t) {
        panelRect->SetAnchoredPosition(Lerp(from, hiddenPosition, t));
        canvasGroup->SetAlpha(alpha * (1 - t));
    };
    co_await Animate(animDuration, Ease::InQuad, sink, Clock::Real);
    canvasGroup->blocksRaycasts = false;
    // The button is a child, so the panel object must stay active for it to show; otherwise the
    // whole object is switched off. The flag is used up either way.
    std::exchange(showRereadAfterHide, false) && rereadButton ? ShowRereadButton() : Object().SetActive(false);
}

void TutorialPanel::ShowRereadButton() {
    if (!rereadButton) return;
    SetActive(rereadButton, true);
    RestartRoutine(rereadAnimHandle, FadeRereadIn());
}

// Clearing the flag covers a sheet that is still sliding out, whose button has not appeared yet;
// the fade covers a button already there.
void TutorialPanel::HideRereadButton() {
    showRereadAfterHide = false;
    if (rereadButton && rereadButton->Object().IsActive()) RestartRoutine(rereadAnimHandle, FadeRereadOut());
}

Routine TutorialPanel::FadeRereadIn() {
    const auto appear = [this](float t) {
        rereadCanvasGroup->SetAlpha(t);
        rereadButton->Object().SetLocalScale(Lerp(REREAD_HIDDEN_SCALE, 1, t));
    };
    co_await Animate(rereadFadeDuration, Ease::OutCubic, appear, Clock::Real);
}

Routine TutorialPanel::FadeRereadOut() {
    const auto vanish = [this, alpha = rereadCanvasGroup->Alpha(),
                         scale = rereadButton->Object().LocalScale()](float t) {
        rereadCanvasGroup->SetAlpha(alpha * (1 - t));
        rereadButton->Object().SetLocalScale(scale * Lerp(1, REREAD_HIDDEN_SCALE, t));
    };
    co_await Animate(rereadFadeDuration, Ease::InQuad, vanish, Clock::Real);
    SetActive(rereadButton, false);
    // Only the button kept the object active, unless a text has come up in the meantime.
    if (!isShown) Object().SetActive(false);
}

// Takes the same path as the OK button, so a click during typing may only complete the text.
void TutorialOnClick::OnUiClick(const PointerEvent&) {
    if (!panel) panel = GetComponent<TutorialPanel>();
    if (panel) panel->OnDismissClicked();
}

}  // namespace game
