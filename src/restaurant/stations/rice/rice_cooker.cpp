/*
 * Runs a cooking cycle from the moment rice is dropped in until the cooked batch is in stock.
 * AddRice starts a routine that counts the time and moves the pie timer, and the end of that
 * routine stops the effects, adds the stock and returns the cooker to Idle. SetState is the one
 * place where the state changes, which keeps the light and body colour in step with it.
 */
#include "restaurant/stations/rice/rice_cooker.h"

#include "common/core/tooltips/tooltip_text.h"
#include "common/core/world/pie_timer.h"
#include "common/frontend/audio/sfx_helper.h"
#include "common/frontend/localization/translate.h"
#include "engine/graphics/sprite_renderer.h"
#include "restaurant/frontend/looping_sound.h"
#include "restaurant/kitchen/stock/stock_manager.h"
#include "restaurant/tutorial/tutorial_manager.h"

namespace game {
namespace {

constexpr int PIE_ORDER = 50;

}  // namespace

void RiceCooker::OnCreate() {
    if (!machineRenderer) machineRenderer = GetComponent<SpriteRenderer>();
    home.Record(Object());
    loop = LoopingSound::AddTo(Object(), "CookingLoopAudio");
}

void RiceCooker::OnStart() {
    pieTimer =
        PieTimer::Create(Object(), "PieTimer", pieTimerOffset,
                         {PieStyle::Wedge::Shrinks, pieTimerSize, pieTimerBgColor, pieTimerFillColor, PIE_ORDER});
    // The light's colour is set once here; SetState afterwards only switches the light on or off.
    SetTint(lightRenderer, lightOnColor);
    SetState(CookerState::Idle);
}

void RiceCooker::OnUpdate() {
    if (IsCooking()) bounce.Apply(Object(), home);
}

void RiceCooker::OnPointerEnter() {
    if (!IsCooking()) PlaySfx(sfxHelper, lidOpenSound);
}

// A cooker at work answers with the error sound and changes nothing. OnRiceAdded is raised while
// the state is still Idle, OnCookingStarted once it is Cooking.
void RiceCooker::AddRice() {
    if (IsCooking()) return PlaySfx(sfxHelper, errorSound);
    PlaySfx(sfxHelper, lidCloseSound);
    PlaySfx(sfxHelper, addRiceSound);
    OnRiceAdded.Raise();
    StartCooking();
}

void RiceCooker::StartCooking() {
    SetState(CookerState::Cooking);
    cookingTimer = 0;
    PlaySfx(sfxHelper, startCookingSound);
    loop->Play(cookingLoopSound);
    pieTimer->Show();
    RestartRoutine(cooking, Cook());
    OnCookingStarted.Raise();
}

Routine RiceCooker::Cook() {
    while (cookingTimer < cookingTime) {
        // The last step can overshoot: 4.99 s plus a 0.02 s frame gives 5.01 s of 5. The tooltip
        // clamps its remaining time at zero for this reason.
        cookingTimer += Time::Delta();
        pieTimer->SetProgress(CookingProgress());
        co_await NextFrame();
    }
    FinishCooking();
}

void RiceCooker::FinishCooking() {
    loop->Stop();
    // Undoes the bounce. The state turns Idle within this same call, so OnUpdate does not move the
    // body again.
    home.SendHome(Object());
    pieTimer->Hide();
    PlaySfx(sfxHelper, finishedSound);
    // Listeners run before CompleteTransfer, so they still see IsCooking() as true and the new
    // rice not yet in stock.
    OnCookingFinished.Raise();
    if (auto* tutorial = TutorialManager::Instance()) tutorial->AdvanceToSecondaryHighlights();
    CompleteTransfer();
}

void RiceCooker::CompleteTransfer() {
    if (auto* stock = StockManager::Instance()) stock->AddStock(riceIngredient, ricePerCook);
    SetState(CookerState::Idle);
}

void RiceCooker::SetState(CookerState state) {
    currentState = state;
    SetActive(lightRenderer, IsCooking());
    SetTint(machineRenderer, IsCooking() ? cookingColor : idleColor);
}

std::string RiceCooker::GetTooltipText() const {
    if (!IsCooking()) return tooltip::Card(T("Rice Cooker"), T("Drop rice here"));
    return tooltip::WithNote(T("Cooking..."), Format("{0:F1}s", std::max(cookingTime - cookingTimer, 0.f)));
}

}  // namespace game
