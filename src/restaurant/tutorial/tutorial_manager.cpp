/*
 * Runs the tutorial one lesson at a time. Events of the game reach FireTrigger, which picks a
 * step, and ShowStep puts up its text, marks its targets and blocks the other colliders. Once the
 * text is dismissed, or the player acts before that, the lesson waits, and NotifyCompletion counts
 * the actions until AdvanceOrComplete sets up the next phase or ends the step. Ending it lifts the
 * block, and FollowUp then fires the successor and the queued triggers. Nearly all of this shares
 * the lesson and isPanelShowing; the lesson's step is null between lessons, so entry points must
 * check it first.
 */
#include "restaurant/tutorial/tutorial_manager.h"

#include "common/core/ledger/event_data_manager.h"
#include "common/frontend/localization/translate.h"
#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "restaurant/areas/cameras/camera_drag_controller.h"
#include "restaurant/areas/map/sushi_bar_map_panel.h"
#include "restaurant/areas/sushi_area_controller.h"
#include "restaurant/customers/customer.h"
#include "restaurant/customers/customer_manager.h"
#include "restaurant/day/cleanup.h"
#include "restaurant/day/day_manager.h"
#include "restaurant/day/progression/progression_manager.h"
#include "restaurant/dishwashing/basins/rinse_station.h"
#include "restaurant/dishwashing/basins/soaking_station.h"
#include "restaurant/dishwashing/line/push_button.h"
#include "restaurant/dishwashing/racks/drying_station.h"
#include "restaurant/dishwashing/racks/scrubbing_station.h"
#include "restaurant/dishwashing/tables/table_dirt_zone.h"
#include "restaurant/kitchen/plates/serving_plate.h"
#include "restaurant/persistence/sushi_save_manager.h"
#include "restaurant/tutorial/highlights/tutorial_highlight.h"
#include "restaurant/tutorial/highlights/tutorial_targets.h"
#include "restaurant/tutorial/tutorial_panel.h"

namespace game {
namespace {

/// The one step that needs no trigger: it explains the order as soon as the bell has brought a customer.
constexpr int BELL_STEP = 90051;
constexpr int ORDER_STEP = 9005;
// Bounds the loop in FormatBracketsPublic; pairs after the fiftieth keep their plain brackets.
constexpr int MOST_BRACKET_PAIRS = 50;

/// -1 without a ledger.
int Today() {
    return EventDataManager::Instance() ? EventDataManager::Instance()->GetCurrentDay() : -1;
}

bool IsSkipChordPressed() {
    return (Input::Held(Key::LeftAlt) || Input::Held(Key::RightAlt)) && Input::Pressed(Key::Digit3);
}

/// A step that began while the curtain closes would bar the way back to the counter that it is about.
bool IsStayingAtTheCounter() {
    return CurrentSushiArea() == SushiAreaType::Order && !SushiAreaController::Instance()->IsTransitioning();
}

bool HasCustomers() {
    return CustomerManager::Instance() && CustomerManager::Instance()->ActiveCustomerCount() > 0;
}

}  // namespace

void TutorialManager::OnCreate() {
    static_cast<void>(ClaimInstance());
}

void TutorialManager::OnStart() {
    SetActive(Functional, true);
    // The saved steps are loaded before the manager listens to the game, so no trigger is weighed
    // against progress that is not there yet.
    if (!SushiSaveManager::PendingTutorialIDs().empty()) {
        LoadCompletedStepIDs(SushiSaveManager::PendingTutorialIDs());
        SushiSaveManager::ClearPendingTutorialIDs();
        Log::Info("[Tutorial] Save verisi uygulandi: {0} adim", progress.CompletedIDs().size());
    }
    ListenToTheGame();
    StartRoutine(FireInitialTrigger());
}

void TutorialManager::ListenToTheGame() {
    using enum TutorialTrigger;
    if (auto* day = DayManager::Instance()) {
        // Day 1 gives DayStart and day 2 or later gives SecondDayRecipeUnlock. Without a ledger
        // Today is -1, which counts as an early day here, whereas FireInitialTrigger asks for the
        // ledger as well.
        day->OnDayStarted.Subscribe(this, [this] { FireTrigger(Today() < 2 ? DayStart : SecondDayRecipeUnlock); });
    }
    if (auto* map = SushiBarMapPanel::Instance()) map->OnMapOpened.Subscribe(this, &TutorialManager::OnMapOpened);
    if (auto* areas = SushiAreaController::Instance())
        areas->OnAreaChanged.Subscribe(this, &TutorialManager::OnAreaChanged);
    if (auto* progression = ProgressionManager::Instance()) {
        progression->OnRecipeUnlocked.Subscribe(this, [this] {
            if (Today() > 1) FireTrigger(SecondDayRecipeUnlock);
        });
    }
}

Routine TutorialManager::FireInitialTrigger() {
    co_await NextFrame();
    Log::Info("[Tutorial] FireInitialTrigger: day={0} enabled={1}", Today(), tutorialEnabled);
    if (EventDataManager::Instance() && Today() <= 1) FireTrigger(TutorialTrigger::DayStart);
}

void TutorialManager::OnMapOpened() {
    // The day is over, and a lock on one of its rooms would refuse every destination on the map.
    deferredAreaTriggers.clear();
    FireTrigger(TutorialTrigger::FirstMapOpen);
}

void TutorialManager::OnAreaChanged(SushiAreaType area) {
    // The kitchen is entered again and again, so a trigger that comes at the wrong time is dropped
    // and not queued.
    if (area == SushiAreaType::Kitchen) FireTrigger(TutorialTrigger::FirstOrderThenKitchen, false);
    hints.NoteArrival(progress, area);

    const auto waitsHere = [area](const DeferredTrigger& deferred) { return deferred.area == area; };
    const std::vector<DeferredTrigger> due = Filter(deferredAreaTriggers, waitsHere);
    // Taken off the list before any is fired: each is spent even if FireTrigger turns it down, and
    // whatever the firing sets off cannot change the list under the loop.
    std::erase_if(deferredAreaTriggers, waitsHere);
    for (const DeferredTrigger& deferred : due) FireTrigger(deferred.trigger, false);
}

void TutorialManager::OnLateUpdate() {
    if (!tutorialEnabled) return;
    if (IsSkipChordPressed()) return SkipAllTutorial();

    // The exchange stores the present state and returns the former one, so this fires in the frame
    // in which the map opens and not in those after it.
    if (!std::exchange(wasMapOpen, IsCityMapOpen()) && wasMapOpen) FireTrigger(TutorialTrigger::FirstMapOpen);
    hints.Update(progress);
    WatchForCompletion();
    PutAwayWashingMarkers();
    if (IsIdle() && IsStepCompleted(BELL_STEP) && HasCustomers()) FireStepByID(ORDER_STEP);
    // Idleness is asked again because the order step above may just have begun.
    if (IsIdle() && dirtyDishPending && IsStayingAtTheCounter() &&
        progress.IsFirstStepOpen(TutorialTrigger::FirstDirtyDish)) {
        FireTrigger(TutorialTrigger::FirstDirtyDish);
    }
}

void TutorialManager::PutAwayWashingMarkers() {
    // Once every dish is clean, an arrow on a basin, a rack or a basin's button points at work that is done.
    const auto isWashLine = [](const GameObject& target) {
        return target.GetComponent<SoakingStation>() || target.GetComponent<ScrubbingStation>() ||
               target.GetComponent<RinseStation>() || target.GetComponent<DryingStation>() ||
               target.GetComponent<PushButton>();
    };
    // The cheaper question comes first: the dishes are looked over only while a marker glows on
    // the washing line.
    if (std::ranges::none_of(spotlight.GlowingTargets(), [&](const GameObject* target) { return isWashLine(*target); }))
        return;
    if (!IsAnyDishUnwashed()) spotlight.RemoveHighlightsWhere(isWashLine);
}

void TutorialManager::WatchForCompletion() {
    // A waiting lesson has a step, so the flag also guards the pointer.
    const TutorialPhase* phase = lesson.isWaiting ? lesson.step->Phase(lesson.phaseIndex) : nullptr;
    if (phase && phase->autoCompleteCondition == TutorialAutoComplete::NoDirtRemaining &&
        !TableDirtZone::HasAnyDirt()) {
        Log::Info("[Tutorial] Auto-complete: NoDirtRemaining saglandi");
        // This phase ends by the state of the tables, whatever count is left. The lesson may be
        // over or in its next phase afterwards, which is why the code below asks for the expected
        // action anew.
        AdvanceOrComplete();
    }

    const auto* camera = CameraDragController::Instance();
    // Looking around while the text that asks for it is still up counts too.
    if (!camera || ActiveCompletionType() != TutorialCompletion::CameraExplore) return;
    // Each edge is remembered once reached, so the two may be visited in either order and many
    // frames apart.
    cameraReachedLeft |= camera->IsAtLeftEdge();
    cameraReachedRight |= camera->IsAtRightEdge();
    if (!cameraReachedLeft || !cameraReachedRight) return;
    // Cleared before the notification, so that a later camera step begins with neither edge
    // reached.
    cameraReachedLeft = cameraReachedRight = false;
    NotifyCompletion(TutorialCompletion::CameraExplore);
}

void TutorialManager::FireTrigger(TutorialTrigger trigger, bool canQueue) {
    // While a text is up a trigger is dropped, even one that may queue.
    if (!tutorialEnabled || isPanelShowing) return;
    const TutorialStepData* candidate = progress.FindStepByTrigger(trigger);
    if (!candidate || candidate == lesson.step) return;

    // The lower id goes first. With step 20 running, a trigger for step 30 is queued or dropped,
    // while one for step 10 takes over at once.
    if (lesson.step && lesson.step->stepID < candidate->stepID) {
        if (canQueue) AddUnique(pendingTriggers, trigger);
        return;
    }
    Log::Info("[Tutorial] FireTrigger({0}) → step {1}", trigger, candidate->stepID);
    ShowStep(*candidate);
}

// Does not compare ids as FireTrigger does: a running lesson gives way whichever number is lower.
void TutorialManager::FireStepByID(int stepID) {
    if (!tutorialEnabled || isPanelShowing || IsStepCompleted(stepID)) return;
    if (const TutorialStepData* step = progress.FindStepByID(stepID)) ShowStep(*step);
}

void TutorialManager::ShowStep(const TutorialStepData& step) {
    if (lesson.step && lesson.step != &step) {
        Log::Info("[Tutorial] Step {0} override → {1}", lesson.step->stepID, step.stepID);
        // The step that is pushed aside counts as done. CompleteActiveStep is not run for it, so
        // it raises no OnStepCompleted and sets no follow-up trigger.
        progress.MarkCompleted(lesson.step->stepID);
    }
    // The new lesson starts with its phase, count and flags at their defaults. It keeps the
    // address of the step, so the step data must outlive it.
    lesson = {.step = &step};
    hints.StopAll();
    ShowText();
    // All is shut first, and the branches below open it again for the targets. A text that
    // explains and marks nothing leaves the world shut until its OK.
    spotlight.BlockAllWorldInteractions();
    ResolveAndShowHighlights();
    // What the text asks for can be done at once, before its OK, so its first phase is set up now. A text that only
    // explains what it marks lets those be used as it says, and a press on one is its OK.
    if (AsksForAnAction()) {
        SetupCurrentPhase();
    } else if (!GlowingTargets().empty()) {
        BlockExceptTutorialTargets();
    }
    OnStepStarted.Raise(step);
    Log::Info("[Tutorial] Step gosterildi: {0} — {1}", step.stepID, step.trigger);
}

// Touches neither the phase, the count nor the markers, so the lesson goes on where it was once
// the text is closed.
void TutorialManager::ReshowCurrentStep() {
    if (lesson.step) ShowText();
}

void TutorialManager::ShowText() {
    isPanelShowing = true;
    if (tutorialPanel)
        tutorialPanel->Show(FormatBracketsPublic(T(lesson.step->description)), lesson.step->characterSprite);
}

std::string TutorialManager::FormatBracketsPublic(std::string text) const {
    for (int pair = 0; pair < MOST_BRACKET_PAIRS; ++pair) {
        const std::size_t open = text.find('[');
        // When no opening bracket is left, the search starts past the end and finds nothing
        // either, so the one test below covers both cases. A closing bracket that stands before
        // the first opening one is left alone.
        const std::size_t close = text.find(']', open);
        if (close == std::string::npos) break;
        // The closing bracket is replaced first, because a longer text at the opening one would
        // shift its position.
        text.replace(close, 1, "</color>").replace(open, 1, Format("<color=#{0}>", bracketColor.ToHex()));
    }
    return text;
}

void TutorialManager::OnPanelDismissed() {
    // A second call for the same text ends here, so a step is not completed or set up twice.
    if (!std::exchange(isPanelShowing, false)) return;

    if (!lesson.step) {
        // It was finished while its text was being read again.
        if (tutorialPanel) tutorialPanel->HideRereadButton();
        FollowUp();
    } else if (lesson.step->GetActiveCompletion(0) == TutorialCompletion::Acknowledge) {
        CompleteActiveStep();
    } else if (std::exchange(lesson.isWaiting, true) || lesson.isGlowMovedBeforeOk) {
        BlockExceptTutorialTargets();
    } else {
        // The restaurant went on while the text was read, as a leaving guest leaves the dishes to count.
        SetupCurrentPhase();
    }
    // A reading again closes only at its OK.
    lesson.isBegunWhileShown = false;
}

// ShowStep has already set up the first phase for a text that asks for an action, so only the
// flags change. The second flag tells CompleteActiveStep to close the text along with the step.
void TutorialManager::BeginWhileShown() {
    lesson.isWaiting = true;
    lesson.isBegunWhileShown = true;
    if (tutorialPanel) tutorialPanel->StayWhileWorkedOn();
}

// Going where an explaining text points counts as its OK.
void TutorialManager::NotifyWayTaken(SushiAreaType area) {
    if (!isPanelShowing || !lesson.step || lesson.isWaiting) return;
    const TutorialStepData& step = *lesson.step;
    // None is refused before the comparisons because a step without such an area holds None too
    // and would match it.
    if (area == SushiAreaType::None ||
        (area != step.postCompletionArea && area != step.navHintArea && area != step.navHintAfterComplete))
        return;
    if (AsksForAnAction()) return;
    tutorialPanel ? tutorialPanel->Close() : OnPanelDismissed();
}

// Empty between lessons, which makes a comparison with an action simply fail. Code that
// dereferences the result must know that a step is running.
std::optional<TutorialCompletion> TutorialManager::ActiveCompletionType() const {
    return lesson.step ? std::optional(lesson.step->GetActiveCompletion(lesson.phaseIndex)) : std::nullopt;
}

// Can run twice for the first phase, once when the text appears and once at its OK, so it rebuilds
// the markers, the count and the block from scratch.
void TutorialManager::SetupCurrentPhase() {
    const TutorialPhase* phase = lesson.step->Phase(lesson.phaseIndex);
    const TutorialCompletion action = *ActiveCompletionType();
    // What a station allowed during the previous phase does not carry over into this one.
    lesson.dynamicAdditionalAllowed.clear();
    lesson.actionsLeft = phase ? phase->requiredCount : 1;

    // A step without phases has none at index 0 and is treated as a single phase described by the
    // step's own fields.
    if (phase) {
        if (phase->autoDetectCount && !phase->autoDetectTag.empty()) CountDishes(phase->autoDetectTag);
        if (phase->autoCompleteCondition == TutorialAutoComplete::NoDirtRemaining) StartRoutine(HighlightStains());
        ResolveAndShowHighlights();
    } else {
        spotlight.ClearHighlight();
        SpawnHighlights(lesson.step->highlightTargetName);
    }
    if (!phase) {
        if (action == TutorialCompletion::StartDishwashing)
            lesson.actionsLeft = std::max(1, Count(tutorial_targets::SoakableDishes()));
        if (action == TutorialCompletion::PlaceDirtyOnConveyor) CountDishes("DirtyItems");
    }
    // Comes after the markers, since marking alone leaves the target's colliders as they are.
    BlockExceptTutorialTargets();

    if (action == TutorialCompletion::AssembleSushi) {
        // These join the markers above instead of replacing them, and AddHighlight renews the
        // block for each.
        for (GameObject* ticket : tutorial_targets::OrderTickets()) AddHighlight(ticket);
    }
    Log::Info("[Tutorial] Phase {0} setup: completion={1} count={2}", lesson.phaseIndex, action, lesson.actionsLeft);
}

void TutorialManager::CountDishes(const std::string& tag) {
    lesson.actionsLeft = 1;
    const bool atSeats = tag == "DirtyPlates" || tag == "DirtyItems";
    // A tag that is not known leaves the count at one, in place of the phase's required count.
    if (!atSeats && tag != "SoakableDishes") return;
    lesson.actionsLeft =
        std::max(1, Count(atSeats ? tutorial_targets::DirtyItemsAtSeats() : tutorial_targets::SoakableDishes()));
    StartRoutine(HighlightDishes(atSeats));
}

Routine TutorialManager::HighlightDishes(bool atSeats) {
    constexpr float LOOK_AGAIN = 0.25f;
    const auto phaseOf = [this] { return std::pair(lesson.step, lesson.phaseIndex); };
    // The step and phase at the start identify the work. When either changes the loop ends by
    // itself, so nobody has to stop the routine.
    const auto phase = phaseOf();
    co_await NextFrame();
    // Until the player sets about it, a guest who is still leaving may add a dish.
    for (bool isFirstLook = true; phaseOf() == phase; isFirstLook = false) {
        const std::vector<GameObject*> dishes =
            atSeats ? tutorial_targets::DirtyItemsAtSeats() : tutorial_targets::SoakableDishes();
        const std::vector<GameObject*> glowing = GlowingTargets();
        const std::vector<GameObject*> added =
            Filter(dishes, [&glowing](GameObject* dish) { return !Contains(glowing, dish); });
        // Only dishes without a marker get one, so repeated looks do not stack markers on the same
        // dish.
        for (GameObject* dish : added) AddHighlight(dish);
        if (isFirstLook || !added.empty()) {
            // If two dishes glow and a guest leaves a third, the count rises from two to three. A
            // look that finds nothing new leaves it alone.
            lesson.actionsLeft = std::max(1, Count(dishes));
            Log::Info(atSeats ? "[Tutorial] Dirty items: {0} bulundu, counter={1}"
                              : "[Tutorial] Soakable dishes: {0} bulundu, counter={1}",
                      dishes.size(), lesson.actionsLeft);
        }
        // Once the lesson waits, this look was the last, and from then on the count is lowered by
        // NotifyCompletion alone.
        if (lesson.isWaiting) {
            // With nothing left at the seats no action could end the phase, so it ends here.
            if (atSeats && dishes.empty()) AdvanceOrComplete();
            co_return;
        }
        co_await WaitReal(LOOK_AGAIN);
    }
}

Routine TutorialManager::HighlightStains() {
    co_await NextFrame();
    // The lesson may have ended during the frame of waiting.
    if (!lesson.step) co_return;
    for (GameObject* stain : tutorial_targets::Stains()) AddHighlight(stain);
    Log::Info("[Tutorial] Dirt spots highlighted");
}

void TutorialManager::NotifyCompletion(TutorialCompletion completionType) {
    // The player did what the text asks before pressing OK. The lesson starts to wait now, so that
    // this very action is counted below.
    if (isPanelShowing && !lesson.isWaiting && AsksForAnAction() &&
        completionType == lesson.step->GetActiveCompletion(0)) {
        BeginWhileShown();
    }
    if (!lesson.isWaiting) return;
    if (completionType != ActiveCompletionType()) {
        return Log::Info("[Tutorial] NotifyCompletion({0}) ignored: step {1} phase {2} expects {3}", completionType,
                         lesson.step->stepID, lesson.phaseIndex, *ActiveCompletionType());
    }
    --lesson.actionsLeft;
    Log::Info("[Tutorial] NotifyCompletion({0}) — kalan={1}", completionType, lesson.actionsLeft);
    if (lesson.actionsLeft <= 0) AdvanceOrComplete();
}

// A step without phases has no next one either, so it is completed at once.
void TutorialManager::AdvanceOrComplete() {
    if (!lesson.step->Phase(lesson.phaseIndex + 1)) return CompleteActiveStep();
    ++lesson.phaseIndex;
    SetupCurrentPhase();
}

// With a target the phase stays and only the glow moves. Without one it goes to the next phase,
// but it does not end the step: in the last phase the call does nothing.
void TutorialManager::AdvancePhase(GameObject* dynamicTarget, const std::string& extraAllowed) {
    if (!lesson.isWaiting) return;
    if (dynamicTarget) return HighlightObject(dynamicTarget, extraAllowed);
    if (lesson.step->Phase(lesson.phaseIndex + 1)) AdvanceOrComplete();
}

void TutorialManager::CompleteActiveStep() {
    // Refers to the step data and not to the lesson, so it holds after the lesson is cleared
    // below.
    const TutorialStepData& step = *lesson.step;
    progress.Complete(step);
    lesson.isWaiting = false;

    // Manual means that nothing follows. Otherwise a step without an area passes its trigger to
    // FollowUp, and one with an area lets it wait until the player gets there.
    if (const TutorialTrigger next = step.postCompletionTrigger; next != TutorialTrigger::Manual) {
        if (step.postCompletionArea == SushiAreaType::None) {
            followUpTrigger = next;
        } else {
            // A trigger waits for one area at a time, and the latest one replaces the earlier.
            std::erase_if(deferredAreaTriggers,
                          [next](const DeferredTrigger& earlier) { return earlier.trigger == next; });
            deferredAreaTriggers.push_back({next, step.postCompletionArea});
            Log::Info("[Tutorial] Deferred trigger: {0} → area {1} (area kilidi: {2})", next, step.postCompletionArea,
                      LockedToArea());
        }
    }

    spotlight.ClearHighlight();
    spotlight.RestoreBlockedInteractions();
    // These markers glow with the block already lifted, so they point without restricting. Marking
    // reads the lesson's step, so this must come before the lesson is cleared.
    if (!step.UsePhasedSystem() && !lesson.secondaryHighlightsShown) SpawnHighlights(step.secondaryHighlightTargetName);
    if (tutorialPanel) tutorialPanel->HideRereadButton();
    Log::Info("[Tutorial] Adim tamamlandi: {0}", step.stepID);
    OnStepCompleted.Raise(step);
    // The lesson is emptied after the listeners have run and before FollowUp, which could not
    // start a lower priority step while this one still counted as running.
    const bool closesItsText = std::exchange(lesson, {}).isBegunWhileShown && isPanelShowing;

    if (closesItsText) {
        // Its text stayed up while the player did what it said, and is done with now.
        isPanelShowing = false;
        if (tutorialPanel) tutorialPanel->Hide();
    }
    // If the text is being read again, FollowUp is left to OnPanelDismissed.
    if (!isPanelShowing) FollowUp();
    if (AreAllStepsCompleted()) OnAllTutorialsCompleted.Raise();
}

void TutorialManager::FollowUp() {
    // The trigger is taken out before it is fired, so a follow-up set in the course of the firing
    // is not overwritten.
    if (const auto trigger = std::exchange(followUpTrigger, std::nullopt)) FireTrigger(*trigger, false);
    StartRoutine(RetryPendingTriggers());
}

Routine TutorialManager::RetryPendingTriggers() {
    co_await NextFrame();
    if (!IsIdle()) co_return;
    // The list is taken whole, so a trigger that is queued while these are fired goes into a fresh
    // one.
    for (const TutorialTrigger trigger : std::exchange(pendingTriggers, {})) {
        if (IsIdle()) FireTrigger(trigger);
    }
    // Queued triggers come first, then what the guests want, then an open map, each only if
    // nothing before it has begun a lesson.
    if (IsIdle()) CheckCustomerBasedTriggers();
    if (IsIdle() && IsCityMapOpen()) FireTrigger(TutorialTrigger::FirstMapOpen);
}

void TutorialManager::CheckCustomerBasedTriggers() {
    using enum TutorialTrigger;
    // Where there is an area controller, the player must be at the counter with no change of area
    // under way.
    if (!CustomerManager::Instance() || (SushiAreaController::Instance() && !IsStayingAtTheCounter())) return;

    for (const Customer* customer : FindAll<Customer>()) {
        // The order sets the precedence. Once a drink step is shown, its text is up and
        // FireTrigger turns the next two down.
        if (customer->WantsDirectExtra(OrderStepType::Drink)) FireTrigger(FirstDrinkRequest);
        if (customer->WantsDirectExtra(OrderStepType::SoySauce)) FireTrigger(FirstSoySauceRequest);
        if (customer->WantsDirectExtra(OrderStepType::Wasabi)) FireTrigger(FirstWasabiRequest);
        if (!IsIdle()) return;
    }
    if (progress.IsFirstStepOpen(FirstDirtyDish) && FindFirstWhere<ServingPlate>(&ServingPlate::IsDirtyDish))
        FireTrigger(FirstDirtyDish);
}

bool TutorialManager::IsCustomerDependentCompletion(TutorialCompletion action) {
    // Relies on the order of the enum: from ServeTea to PlateAndDeliver all need a guest, while
    // RingBell lies before the range and StartDishwashing after it. A value inserted between them
    // would count as needing one too.
    return action >= TutorialCompletion::ServeTea && action <= TutorialCompletion::PlateAndDeliver;
}

void TutorialManager::HandleTutorialCustomerLost() {
    if (!tutorialEnabled || !lesson.step || !IsCustomerDependentCompletion(*ActiveCompletionType())) return;
    Log::Info("[Tutorial] Customer left during tutorial step {0}; step cancelled so the player can retry.",
              lesson.step->stepID);
    // The step is not marked as completed, so its trigger can start it again with another guest.
    Abandon();
}

void TutorialManager::SkipAllTutorial() {
    Abandon();
    dirtyDishPending = false;
    pendingTriggers.clear();
    deferredAreaTriggers.clear();
    progress.CompleteAll();
    Log::Info("[Tutorial] Tum adimlar skip edildi (ALT+3)");
}

void TutorialManager::Abandon() {
    if (tutorialPanel) {
        tutorialPanel->Hide();
        tutorialPanel->HideRereadButton();
    }
    EndLesson();
    hints.StopAll();
}

void TutorialManager::EndLesson() {
    lesson = {};
    isPanelShowing = false;
    // A lesson that is broken off has no successor.
    followUpTrigger.reset();
    spotlight.ClearHighlight();
    spotlight.RestoreBlockedInteractions();
}

void TutorialManager::LoadCompletedStepIDs(const std::vector<int>& ids) {
    progress.Load(ids);
    if (!ids.empty()) Log::Info("[Tutorial] {0} adim save'den yuklendi", progress.CompletedIDs().size());
}

void TutorialManager::ResetAllProgress() {
    progress.Load({});
    EndLesson();
    dirtyDishPending = false;
    pendingTriggers.clear();
    deferredAreaTriggers.clear();
}

void TutorialManager::RemoveHighlight(GameObject& marker) {
    // A marker that was already taken down must not count as a second press.
    if (!spotlight.IsLive(marker)) return;
    spotlight.RemoveHighlight(marker);
    // While the lesson waits, a press takes the marker away and nothing more. Before the OK it
    // also starts the lesson or stands for the OK.
    if (!isPanelShowing || lesson.isWaiting || !lesson.step) return;
    if (AsksForAnAction()) {
        BeginWhileShown();
    } else if (!EventSystem::IsPointerOverUI()) {
        tutorialPanel ? tutorialPanel->Close() : OnPanelDismissed();
    }
}

// Remembered so that OnPanelDismissed keeps the markers that a station placed while the text was
// up.
void TutorialManager::NoteStationGlow() {
    if (isPanelShowing && !lesson.isWaiting) lesson.isGlowMovedBeforeOk = true;
}

void TutorialManager::HighlightObject(GameObject* target, const std::string& extraAllowed) {
    if (!lesson.step || !target || !highlightTemplate) return;
    NoteStationGlow();
    lesson.dynamicAdditionalAllowed = extraAllowed;
    // The target replaces all present markers, whereas AddHighlight leaves them and adds one.
    spotlight.ClearHighlight();
    AddHighlight(target);
}

void TutorialManager::AddHighlight(GameObject* target) {
    if (!lesson.step || !target || !highlightTemplate) return;
    Mark(*target);
    // The block is renewed so that the colliders of the new target are opened as well.
    BlockExceptTutorialTargets();
}

void TutorialManager::SetTutorialHighlights(const std::string& targets, const std::string& extraAllowed) {
    if (!lesson.step) return;
    NoteStationGlow();
    lesson.dynamicAdditionalAllowed = extraAllowed;
    spotlight.ClearHighlight();
    SpawnHighlights(targets);
    BlockExceptTutorialTargets();
}

void TutorialManager::AdvanceToSecondaryHighlights() {
    if (!lesson.step || lesson.step->secondaryHighlightTargetName.empty()) return;
    // Happens once in a lesson. The same flag keeps CompleteActiveStep from marking these targets
    // again at the end.
    if (!std::exchange(lesson.secondaryHighlightsShown, true))
        SetTutorialHighlights(lesson.step->secondaryHighlightTargetName);
}

const TutorialPhaseBinding* TutorialManager::CurrentBinding() const {
    for (const TutorialStepBinding& binding : stepBindings) {
        // A step without phases stays at index 0, so a binding for it must carry that index.
        const auto found =
            std::ranges::find(binding.phaseBindings, lesson.phaseIndex, &TutorialPhaseBinding::phaseIndex);
        if (binding.stepData == lesson.step && found != binding.phaseBindings.end()) return &*found;
    }
    return nullptr;
}

// Needs a running step, as the glow settings are looked up by its phase and the target's name.
void TutorialManager::Mark(GameObject& target) {
    auto* highlight = spotlight.Mark(target, highlightTemplate).GetComponent<TutorialHighlight>();
    if (!highlight) return;
    const TutorialStepData& step = *lesson.step;
    Log::Info("[Tutorial] ApplyGlowOverride target='{0}' step={1} phased={2} phaseCount={3}", target.Name(),
              step.stepID, step.UsePhasedSystem(), step.phases.size());
    const TutorialGlowOverride* glow = step.FindGlowOverride(lesson.phaseIndex, target.Name());
    // Done right after the marker is made, because the highlight reads its colour and resolution
    // once, at its start.
    glow ? highlight->Customize(*glow)
         : Log::Warning("[Tutorial] GlowOverride BULUNAMADI: target='{0}' step={1}", target.Name(), step.stepID);
}

// Marks and does not touch the block, so callers that restrict the player must renew it
// afterwards.
void TutorialManager::SpawnHighlights(const std::string& targetNames) {
    if (targetNames.empty()) return;
    if (!highlightTemplate) return Log::Warning("[Tutorial] highlightPrefab null!");
    const tutorial_targets::Named targets = tutorial_targets::FindNamed(targetNames);
    for (GameObject* target : targets.found) Mark(*target);
    for (const std::string& name : targets.missing) Log::Warning("[Tutorial] Highlight hedefi BULUNAMADI: '{0}'", name);
}

void TutorialManager::ResolveAndShowHighlights() {
    spotlight.ClearHighlight();
    const TutorialPhaseBinding* binding = CurrentBinding();
    // Objects bound directly take the place of the names. A binding that lists no targets falls
    // back to them.
    if (!binding || binding->highlightTargets.empty()) {
        const TutorialPhase* phase = lesson.step->Phase(lesson.phaseIndex);
        return SpawnHighlights(phase ? phase->highlightTargetNames : lesson.step->highlightTargetName);
    }
    for (GameObject* target : binding->highlightTargets) {
        if (target && highlightTemplate) Mark(*target);
    }
}

void TutorialManager::BlockExceptTutorialTargets() {
    const TutorialStepData& step = *lesson.step;
    const TutorialPhase* phase = step.Phase(lesson.phaseIndex);
    // Empty entries only leave commas side by side, which FindNamed skips. The marked targets need
    // no mention, since BlockExcept spares them anyway.
    const std::string names =
        Join({phase ? phase->additionalAllowedTargets : "", step.highlightTargetName, step.secondaryHighlightTargetName,
              step.additionalAllowedTargets, lesson.dynamicAdditionalAllowed},
             ",");
    std::vector<GameObject*> allowed = tutorial_targets::FindNamed(names).found;
    if (const TutorialPhaseBinding* binding = CurrentBinding()) {
        // Unlike the bound markers, the bound objects are added to the named ones and do not
        // replace them.
        allowed.insert(allowed.end(), binding->additionalAllowed.begin(), binding->additionalAllowed.end());
    }
    spotlight.BlockExcept(std::move(allowed));
}

}  // namespace game
