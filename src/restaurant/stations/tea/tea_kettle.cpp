/*
 * Runs the kettle along two separate tracks: currentState tells how the water is, and handling
 * tells whether the kettle rests, is carried or is pouring. Boiling advances in a routine, while
 * carrying and pouring advance in OnUpdate. A carried kettle starts to pour by itself as soon as a
 * cup that can take water is in reach. The pour ends through UseWaterExternal, which spends water,
 * or through WatchPour, which does not, and both lead to PutBack.
 */
#include "restaurant/stations/tea/tea_kettle.h"

#include "common/core/tooltips/tooltip_text.h"
#include "common/core/world/carry.h"
#include "common/core/world/reach.h"
#include "common/core/world/world_bar.h"
#include "common/frontend/audio/sfx_helper.h"
#include "common/frontend/localization/translate.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/input/input.h"
#include "restaurant/frontend/looping_sound.h"
#include "restaurant/stations/tea/tea_cup.h"
#include "restaurant/tutorial/tutorial_manager.h"

namespace game {
namespace {

constexpr int RESTING_ORDER = 70;
constexpr int STREAM_ORDER = 68;
constexpr float POURING_TIMEOUT = 8;

void HideCupPreviews() {
    ForEach<TeaCup>([](TeaCup& cup) { cup.HidePourPreview(false); });
}

}  // namespace

void TeaKettle::OnCreate() {
    if (!kettleRenderer) kettleRenderer = GetComponent<SpriteRenderer>();
    // Kept before any other picture is set, since PutBack needs it to undo the drag and stream
    // sprites.
    if (kettleRenderer) originalKettleSprite = kettleRenderer->sprite;
    SetPicture(originalKettleSprite, RESTING_ORDER);
    // Recorded while the kettle still stands untouched, because bouncing and carrying move it and
    // SendHome brings it back to this pose.
    home.Record(Object());
    loop = LoopingSound::AddTo(Object(), "BoilingLoopAudio");
}

void TeaKettle::OnStart() {
    // The bar hangs under the kettle's parent, so the bounce does not shake or stretch it. In
    // return, Boil has to place it every frame.
    bar = WorldBar::Create(Object().Parent(), "ProgressBarCanvas",
                           {.background = barBgSprite,
                            .fill = barFillSprite,
                            .backgroundColor = timerBgColor,
                            .fillColor = timerFillColor,
                            .unitsPerPixel = barScale});
    SetState(KettleState::Idle);
}

void TeaKettle::OnUpdate() {
    if (IsBoiling()) bounce.Apply(Object(), home);
    if (handling == Handling::Carried) {
        Carry();
    } else if (handling == Handling::Pouring) {
        WatchPour();
    }
}

void TeaKettle::OnPointerEnter() {
    if (handling == Handling::Resting) PlaySfx(sfxHelper, hoverSound);
}

void TeaKettle::OnPointerDown() {
    // A boiling kettle, or one already in hand, ignores the press. Otherwise Idle and Empty start
    // a boil, and Ready picks the kettle up.
    if (handling != Handling::Resting || IsBoiling()) return;
    if (!IsReady()) {
        StartBoiling();
    } else if (HasWater() && canDragWhenReady) {
        PickUp();
    }
}

void TeaKettle::StartBoiling() {
    boilingTimer = 0;
    PlaySfx(sfxHelper, startBoilingSound);
    loop->Play(boilingLoopSound);
    bar->Show();
    SetState(KettleState::Boiling);
    RestartRoutine(boilingRoutine, Boil());
    OnBoilingStarted.Raise();
}

Routine TeaKettle::Boil() {
    while (boilingTimer < boilingTime) {
        // The last step is not cut to fit, so progress can end slightly above 1: 9.99 s plus a
        // frame of 0.02 s gives 1.001 for a boil of 10 s.
        boilingTimer += Time::Delta();
        bar->SetProgress(BoilingProgress());
        bar->SetPosition(Position() + timerOffset);
        co_await NextFrame();
    }
    co_await NextFrame();
    FinishBoiling();
}

void TeaKettle::FinishBoiling() {
    // The uses are set, not added to, and before the event is raised, so listeners find the kettle
    // Ready and full.
    currentUses = maxUses;
    loop->Stop();
    // Ends the bounce cleanly: OnUpdate stops applying it once the state changes, which would
    // leave the kettle wherever the last frame had moved it.
    home.SendHome(Object());
    bar->Hide();
    PlaySfx(sfxHelper, readySound);
    SetState(KettleState::Ready);
    OnBoilingFinished.Raise();
    if (auto* tutorial = TutorialWaitingFor(TutorialCompletion::ServeTea)) {
        tutorial->SetTutorialHighlights("Teakettle,TeaCup");
    }
}

void TeaKettle::PickUp() {
    handling = Handling::Carried;
    SetPosition(WithZ(Position(), dragZPosition));
    SetPicture(dragSprite, dragSortingOrder);
    PlaySfx(sfxHelper, grabSound);
    ShowAllCupPreviews();
}

void TeaKettle::ShowAllCupPreviews() {
    const std::vector<TeaCup*> cups = FindAll<TeaCup>();
    Log::Info("[TeaKettle] ShowAllCupPreviews: {0} cup bulundu", cups.size());
    for (TeaCup* cup : cups) {
        if (!cup->IsInService()) continue;
        Log::Info("[TeaKettle]   Cup: {0} | State: {1} | CanAddWater: {2} | enabled: {3}", cup->Name(), cup->State(),
                  cup->CanAddWater(), cup->IsEnabled());
        if (cup->CanAddWater()) cup->ShowPourPreview(false);
    }
}

void TeaKettle::Carry() {
    FollowPointer(Object(), dragZPosition);
    // The reach is measured to the spot where the pour preview stands, not to the cup itself.
    TeaCup* target = FindFirstWhere<TeaCup>([this](const TeaCup& cup) {
        return cup.CanAddWater() && IsInReach(Position(), cup.GetPourPreviewWorldPosition(), previewDropRadius);
    });
    // No release is needed to pour. A release in the same frame as coming into reach still pours,
    // while cancelling wins over both.
    if (target && !CarryCancelled()) {
        StartPouring(*target);
    } else if (Input::Released() || CarryCancelled()) {
        PutBack();
    }
}

void TeaKettle::StartPouring(TeaCup& cup) {
    Log::Info("[TeaKettle] Cup bulundu, pouring başlıyor: {0} | State: {1}", cup.Name(), cup.State());
    currentPouringCup = cup;
    handling = Handling::Pouring;
    pouringTimer = 0;
    // From here on the kettle stays where the cup's preview stands, since OnUpdate no longer calls
    // Carry.
    SetPosition(WithZ(cup.GetPourPreviewWorldPosition(), dragZPosition));
    PlaySfx(sfxHelper, pourSound);
    cup.StartFilling(this);

    const SpritePtr stream = cup.GetPourPreviewSprite();
    SetPicture(stream, STREAM_ORDER);
    // SetPicture keeps the current sprite when given none, so the kettle takes the stream's colour
    // only when it really shows the stream.
    if (stream) SetTint(kettleRenderer, cup.pourPreviewColor);
    HideCupPreviews();
}

// Watches for the endings that spend no water: the cup is gone, it has stopped filling, more than
// 8 seconds have passed, or the player cancels. The test for a missing cup must stay first because
// the next one dereferences it.
void TeaKettle::WatchPour() {
    pouringTimer += Time::Delta();
    if (!currentPouringCup) {
        Log::Info("[TeaKettle] Pouring otomatik bitti. cup=NULL IsFilling=N/A");
    } else if (!currentPouringCup->IsFilling()) {
        Log::Info("[TeaKettle] Pouring otomatik bitti. cup={0} IsFilling={1}", currentPouringCup->Name(), false);
    } else if (pouringTimer > POURING_TIMEOUT) {
        Log::Warning("[TeaKettle] TIMEOUT! {0}s geçti. Zorla resetleniyor.", POURING_TIMEOUT);
    } else if (CarryCancelled()) {
        Log::Info("[TeaKettle] Pouring iptal edildi (Escape/RightClick).");
    } else {
        return;
    }
    PutBack();
}

// Water is spent first, so PutBack already tints the kettle for its new state.
void TeaKettle::UseWaterExternal() {
    UseWater();
    PutBack();
}

void TeaKettle::UseWater() {
    --currentUses;
    // Raised before the state changes: on the last pour, listeners see no uses left but the state
    // still Ready. With maxUses at 3, the third pour goes on to Empty.
    OnWaterPoured.Raise();
    if (HasWater()) return;
    SetState(KettleState::Empty);
    OnKettleEmpty.Raise();
}

void TeaKettle::PutBack() {
    handling = Handling::Resting;
    // Must come before the reference is cleared, as this cup is hidden with a different argument
    // than the rest.
    if (currentPouringCup) currentPouringCup->HidePourPreview(true);
    currentPouringCup = nullptr;
    HideCupPreviews();
    SetPicture(originalKettleSprite, RESTING_ORDER);
    // Needed even when the state is unchanged, because pouring may have left the stream's colour
    // on the renderer.
    UpdateVisuals();
    home.SendHome(Object());
}

void TeaKettle::SetState(KettleState state) {
    currentState = state;
    UpdateVisuals();
}

void TeaKettle::SetPicture(const SpritePtr& sprite, int sortingOrder) {
    if (!kettleRenderer) return;
    if (sprite) kettleRenderer->sprite = sprite;
    kettleRenderer->sortingOrder = sortingOrder;
}

void TeaKettle::UpdateVisuals() {
    // Indexed by KettleState, so the order must match the enum: idle, boiling, ready, empty.
    const std::array tints{idleColor, boilingColor, readyColor, emptyColor};
    SetTint(kettleRenderer, tints[ToIndex(currentState)]);
    SetActive(steamRenderer, IsBoiling() || IsReady());
}

std::string TeaKettle::GetTooltipText() const {
    switch (currentState) {
        case KettleState::Boiling:
            // The floor at zero hides the small overshoot of the last frame.
            return tooltip::Card(T("Boiling..."), Format("{0:F1}s", std::max(boilingTime - boilingTimer, 0.f)));
        case KettleState::Ready:
            return tooltip::Card(Format("{0} ({1}/{2})", T("Hot Water Ready!"), currentUses, maxUses),
                                 T("Drag to tea cup"));
        case KettleState::Empty: return tooltip::Card(T("Tea Kettle (Empty)"), T("Click to boil again"));
        case KettleState::Idle: break;
    }
    return tooltip::Card(T("Tea Kettle"), T("Click to boil water"));
}

}  // namespace game
