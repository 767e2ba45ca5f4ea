/*
 * Runs the grinding game, from dragging the root to reporting the outcome. The root's pointer
 * events start and end a drag, and each update during a drag moves the root and asks the tracker
 * whether its tip has made another move over the grater. Such moves add progress, which drives the
 * bar, the text and the paste. A full bar sets isComplete, after which updates just count down to
 * a successful Finish; closing before that finishes without success. Pauses are handled ahead of
 * all this.
 */
#include "restaurant/stations/condiments/wasabi_grinding_pop_up.h"

#include "common/frontend/audio/sfx_helper.h"
#include "common/frontend/localization/translate.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_trigger.h"
#include "engine/ui/rect_transform.h"
#include "restaurant/core/pause_manager.h"
#include "restaurant/stations/condiments/wasabi_grater.h"
#include "restaurant/stations/condiments/wasabi_paste.h"

namespace game {
namespace {

constexpr float COMPLETION_DELAY = 0.5f;
constexpr float PASTE_SIZE = 120;
constexpr float SMALLEST_PASTE_SCALE = 0.2f;
constexpr float PASTE_WOBBLE = 5;  ///< Degrees.
constexpr float FIRST_VISIBLE_PASTE = 0.01f;
constexpr int BONUS_SOUND_EVERY = 10;
constexpr float BONUS_SOUND_VOLUME = 0.5f;

}  // namespace

void WasabiGrindingPopUp::OnCreate() {
    startAnim = false;
    BasePopUp::OnCreate();
    if (!audioSource) audioSource = GetComponent<AudioSource>();
}

void WasabiGrindingPopUp::Initialize(WasabiGrater& grater) {
    sourceGrater = grater;
}

void WasabiGrindingPopUp::OnStart() {
    if (!sourceGrater) return Object().Destroy();
    if (popupPanel) popupPanel->SetSize(popupSize);
    // The paste goes before the root: both make themselves the last sibling, so under a shared
    // parent the root ends up drawn on top.
    SetUpPaste();
    SetUpRoot();
    ShowProgress();
    if (closeButton) closeButton->OnClick.Subscribe(this, &WasabiGrindingPopUp::OnCloseClicked);
}

void WasabiGrindingPopUp::SetUpPaste() {
    // An image from the template is kept. One is made only when it is missing, creation is allowed
    // and there is a panel to hold it.
    if (!wasabiPasteImage && createProceduralPaste && popupPanel) {
        GameObject& paste = popupPanel->Object().AddChild("WasabiPaste");
        RectTransform::Of(paste).SetSize(Vec2(PASTE_SIZE));
        wasabiPasteImage = paste.AddComponent<Image>();
    }
    if (!wasabiPasteImage) return;
    RectTransform::Of(*wasabiPasteImage).SetAnchoredPosition(graterCenterOffset + pastePositionOffset);
    wasabiPasteImage->Object().SetAsLastSibling();
    if (!wasabiPasteImage->GetSprite() && createProceduralPaste) {
        wasabiPasteImage->SetSprite(MakeWasabiPasteSprite(pasteResolution, wasabiPasteColor));
    }
}

void WasabiGrindingPopUp::SetUpRoot() {
    if (!wasabiRootImage) return;
    wasabiRootImage->Object().SetAsLastSibling();
    wasabiRootImage->raycastTarget = true;
    auto& trigger = wasabiRootImage->Object().GetOrAddComponent<PointerTrigger>();
    trigger.OnPressed.Subscribe(this, &WasabiGrindingPopUp::OnWasabiPointerDown);
    trigger.OnReleased.Subscribe(this, &WasabiGrindingPopUp::OnWasabiPointerUp);
}

void WasabiGrindingPopUp::OnUpdate() {
    if (YieldToPause()) return;
    if (itsDone) return EndAnim();
    // While the delay runs, neither rubbing nor Escape is looked at, so a full bar cannot be lost.
    // At 0.016 seconds a frame, the wait is 32 frames.
    if (isComplete) {
        // Counted here, since a routine would die with a hidden host canvas and leave the grater busy for ever.
        secondsSinceComplete += Time::Delta();
        if (secondsSinceComplete >= COMPLETION_DELAY) Finish(true);
        return;
    }
    if (isDraggingWasabi) Rub();
    if (Input::Pressed(Key::Escape)) OnCloseClicked();
}

/// It sorts above the pause menu and cannot close while time stands still, so it hides for the length of a pause.
/// Returns whether it was hidden as this frame began: the Escape that ends a pause is not meant for it.
bool WasabiGrindingPopUp::YieldToPause() {
    auto* canvas = GetComponent<Canvas>();
    if (!canvas) return false;
    const bool wasHidden = !canvas->IsEnabled();
    canvas->SetEnabled(!PauseManager::IsGamePaused());
    // Drops the drag, so the loop sound stops and the root has to be pressed again after the
    // pause.
    if (wasHidden) OnWasabiPointerUp();
    return wasHidden;
}

void WasabiGrindingPopUp::OnWasabiPointerDown() {
    isDraggingWasabi = true;
    PlaySfx(sfxHelper, grabSound);
    // Keeps the root from jumping to the pointer. With the root at (100, 50) and the pointer at
    // (90, 40), the offset is (10, 10); moving the pointer to (60, 40) then puts the root at (70,
    // 50).
    dragOffset = RectTransform::Of(*wasabiRootImage).AnchoredPosition() - PointerBesideRoot();
    // Measures from where the tip is now, so that the press alone does not earn a move.
    rubbing.Restart(TipOnScreen());
}

void WasabiGrindingPopUp::OnWasabiPointerUp() {
    isDraggingWasabi = false;
    rubbing.Restart();
    StopLoopSound();
}

/// The pointer, in the space of the root's parent.
Vec2 WasabiGrindingPopUp::PointerBesideRoot() const {
    return RectTransform::Of(*wasabiRootImage->Object().Parent()).ScreenToLocal(Input::PointerPosition());
}

// The offset is added in the root's own space before the conversion, so the tip follows the root's
// scale and rotation.
Vec2 WasabiGrindingPopUp::TipOnScreen() const {
    const RectTransform& root = RectTransform::Of(*wasabiRootImage);
    return root.LocalToScreen().Apply(root.LocalRect().Center() + wasabiRootCheckOffset);
}

bool WasabiGrindingPopUp::IsOverGrater(Vec2 screenPoint) const {
    if (!popupPanel) return false;
    // With a panel centred on zero, the default sizes give x from -125 to 25 and y from -100 to
    // 100.
    const Rect area = Rect::Around(popupPanel->LocalRect().Center() + graterCenterOffset, graterAreaSize);
    return area.Contains(popupPanel->ScreenToLocal(screenPoint));
}

// Leaving the grater forgets the path, so the stretch travelled outside is never measured as
// rubbing. Over the grater, a move too short to count does not silence the loop at once; it plays
// on until grindingSoundTimeout has passed since the last counted move.
void WasabiGrindingPopUp::Rub() {
    RectTransform::Of(*wasabiRootImage).SetAnchoredPosition(PointerBesideRoot() + dragOffset);
    const Vec2 tip = TipOnScreen();
    if (!IsOverGrater(tip)) {
        rubbing.Restart();
        StopLoopSound();
    } else if (rubbing.TrackMove(tip)) {
        lastMoveTime = Time::RealNow();
        StartLoopSound();
        AddProgress();
    } else if (Time::RealNow() - lastMoveTime > grindingSoundTimeout) {
        StopLoopSound();
    }
}

// With the default values, a full bar takes 200 plain moves, or 67 circular ones: 66 of them make
// 99, and the last is clamped from 100.5 to 100.
void WasabiGrindingPopUp::AddProgress() {
    const bool isCircular = rubbing.IsCircular();
    const float gain = isCircular ? circularProgressPerMove : normalProgressPerMove;
    currentProgress = Clamp(currentProgress + gain, 0, requiredProgress);
    ShowProgress();
    // Looks at whole points: a circular move from 9 to 10.5 gives 10 and plays the sound, and the
    // next one, to 12, does not.
    if (isCircular && FloorToInt(currentProgress) % BONUS_SOUND_EVERY == 0) {
        PlaySfx(sfxHelper, circularBonusSound, BONUS_SOUND_VOLUME);
    }
    if (currentProgress < requiredProgress) return;
    isComplete = true;
    StopLoopSound();
    PlaySfx(sfxHelper, completeSound);
}

// Called at the start and after each counted move, so the bar keeps the colour of the last move
// while the root rests. It divides by requiredProgress, which must be above zero.
void WasabiGrindingPopUp::ShowProgress() {
    const float share = currentProgress / requiredProgress;
    if (progressBarFill) {
        progressBarFill->SetFillAmount(share);
        progressBarFill->SetColor(rubbing.IsCircular() ? circularProgressColor : normalProgressColor);
    }
    // Rounded down, so 99.5 of 100 points reads as 99% and not as done.
    SetDynamicText(progressText, Format("{0}%", FloorToInt(share * 100)));
    if (!wasabiPasteImage) return;

    // Growth is slow at both ends. At a quarter of the bar the paste has a scale of about 0.4 and
    // is turned by 5 degrees; at half it is upright again, at 0.85.
    const float growth = SmoothStep(share);
    GameObject& paste = wasabiPasteImage->Object();
    paste.SetLocalScale(Lerp(SMALLEST_PASTE_SCALE, maxPasteScale, growth));
    paste.SetLocalRotation(PASTE_WOBBLE * std::sin(2 * PI * share));
    paste.SetActive(share > FIRST_VISIBLE_PASTE);
    wasabiPasteImage->SetColor(wasabiPasteColor.WithAlpha(Lerp(0.5f, 1, growth)));
}

void WasabiGrindingPopUp::OnCloseClicked() {
    if (!isComplete && !itsDone) Finish(false);
}

void WasabiGrindingPopUp::Finish(bool success) {
    // The grater is told before the pop-up closes; it may be gone by now, in which case the pop-up
    // just closes.
    if (sourceGrater) sourceGrater->OnGrindingComplete(success);
    ClosePopUp();
}

void WasabiGrindingPopUp::ClosePopUp() {
    // Ends the drag and the loop sound whichever way the pop-up is closed.
    OnWasabiPointerUp();
    BasePopUp::ClosePopUp();
}

void WasabiGrindingPopUp::StartLoopSound() {
    // Called on each counted move, so a loop that is already playing is left alone instead of
    // starting over. The volume is thus read only when the sound starts.
    if (!audioSource || audioSource->IsPlaying()) return;
    audioSource->clip = grindingLoopSound;
    audioSource->loop = true;
    audioSource->volume = SFXHelper::GetVolumeMultiplierStatic();
    audioSource->Play();
}

void WasabiGrindingPopUp::StopLoopSound() {
    if (audioSource) audioSource->Stop();
}

}  // namespace game
