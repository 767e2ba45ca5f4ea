/*
 * Drives the tutorial manager without a text panel and checks which step runs, what it waits for
 * and what glows or can be used meanwhile. A test adds its steps, starts one with a trigger and
 * plays the player's part: OnPanelDismissed is the OK and ReportToTutorial an action. While a text
 * is up the manager is blocking, and Begin gives trigger and OK in one go. The lock on the world
 * is read from the colliders that are still enabled.
 */
#include <deque>

#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "restaurant/tutorial/highlights/tutorial_highlight.h"
#include "restaurant/tutorial/tutorial_manager.h"
#include "support/engine_test.h"

namespace game {
namespace {

using enum TutorialCompletion;
using enum TutorialTrigger;
using testing::ElementsAre;
using testing::IsEmpty;

GameObject& MakeMarker() {
    return GameObject::CreateInactive("Marker").AddComponent<TutorialHighlight>().Object();
}

/// A tutorial without a panel, whose steps each test writes itself.
class TutorialSteps : public EngineTest {
protected:
    TutorialSteps() {
        tutorial->highlightTemplate = MakeMarker;
        Step(2);
    }

    // The tutorial keeps a pointer to the stored step, so a caller that needs its identity must
    // use the returned reference, not a copy.
    const TutorialStepData& Add(TutorialStepData step) {
        tutorial->progress.allSteps.push_back(&steps.emplace_back(std::move(step)));
        return steps.back();
    }
    void Begin(TutorialTrigger trigger) {
        tutorial->FireTrigger(trigger);
        tutorial->OnPanelDismissed();
    }
    int ActiveID() const { return tutorial->IsActive() ? tutorial->ActiveStep()->stepID : 0; }

    // The collider is what makes a prop usable, since the tutorial locks the world by switching
    // colliders off.
    static GameObject& AddProp(std::string name, GameObject* parent = nullptr) {
        return GameObject::Create(std::move(name), parent).AddComponent<BoxCollider>().Object();
    }
    static std::vector<std::string> Usable() {
        std::vector<std::string> names;
        ForEach<Collider>([&names](const Collider& collider) {
            if (collider.IsEnabled()) names.push_back(collider.Name());
        });
        return names;
    }

    // A deque keeps its elements in place when it grows at the end, so the tutorial's pointers
    // stay valid; a vector could move them.
    std::deque<TutorialStepData> steps;
    Ref<TutorialManager> tutorial = Spawn<TutorialManager>();
};

TEST_F(TutorialSteps, ATriggerPicksTheDueStepOfLowestPriorityAndTheEarlierOnATie) {
    Add({.stepID = 1, .trigger = DayStart, .priority = 2});
    Add({.stepID = 2, .trigger = DayStart, .priority = 0, .prerequisiteStepIDs = {1}});
    Add({.stepID = 3, .trigger = DayStart, .priority = 1});
    Add({.stepID = 4, .trigger = DayStart, .priority = 1});
    int endings = 0;
    tutorial->OnAllTutorialsCompleted.Subscribe([&endings] { ++endings; });
    // Step 2 has the lowest number but needs step 1. The first round therefore takes 3, which ties
    // with 4 and was added earlier; then come 4, 1 and at last 2. The fifth round finds nothing
    // and must not report the end again.
    for (int i = 0; i < 5; ++i) Begin(DayStart);
    EXPECT_THAT(tutorial->GetCompletedStepIDs(), ElementsAre(3, 4, 1, 2));
    EXPECT_EQ(endings, 1);
}

TEST_F(TutorialSteps, AHigherIdWaitsItsTurnAndALowerOneTakesOver) {
    Add({.stepID = 1, .trigger = FirstMapOpen});
    Add({.stepID = 2, .trigger = DayStart, .autoCompleteStepIDs = {77}, .completion = RingBell});
    Add({.stepID = 3, .trigger = FirstDrinkRequest});
    Add({.stepID = 4, .trigger = FirstWasabiRequest});
    Add({.stepID = 5, .trigger = FirstSoySauceRequest});

    tutorial->FireTrigger(DayStart);
    tutorial->FireTrigger(FirstDrinkRequest);  // Lost behind the text.
    tutorial->OnPanelDismissed();
    // With false the request is dropped while step 2 is active, whereas the next one, for step 5,
    // is kept for later.
    tutorial->FireTrigger(FirstWasabiRequest, false);
    tutorial->FireTrigger(FirstSoySauceRequest);
    // ID 1 is below the active 2, so step 2 is closed as completed although its bell never rang,
    // and step 1 runs at once.
    Begin(FirstMapOpen);
    EXPECT_THAT(tutorial->GetCompletedStepIDs(), ElementsAre(2, 1));
    EXPECT_EQ(ActiveID(), 0);
    Step();
    EXPECT_EQ(ActiveID(), 5);

    // Loading replaces the list: 1 is gone, 99 is kept although no step has it, and 77 is added
    // because step 2 names it.
    tutorial->LoadCompletedStepIDs({2, 99});
    EXPECT_THAT(tutorial->GetCompletedStepIDs(), ElementsAre(2, 99, 77));
}

/// What the text asks for may be done while it is still up, and the text stays to be read until the step is done;
/// nothing else in the world can be used.
TEST_F(TutorialSteps, APhaseCountsOnlyItsOwnActionEvenBeforeOk) {
    AddProp("Bell");
    AddProp("Door");
    Add({.stepID = 1, .trigger = DayStart});
    Add({.stepID = 2,
         .trigger = DayStart,
         .phases = {{.completionType = RingBell, .requiredCount = 2, .highlightTargetNames = "Bell"},
                    {.completionType = TakeOrder},
                    {.completionType = MapAction}}});
    tutorial->FireTrigger(DayStart);
    EXPECT_THAT(Usable(), IsEmpty());
    ReportToTutorial(RingBell);
    EXPECT_TRUE(tutorial->IsBlocking());
    tutorial->OnPanelDismissed();

    tutorial->FireTrigger(DayStart);
    EXPECT_THAT(Usable(), ElementsAre("Bell"));
    ReportToTutorial(MapAction);
    EXPECT_FALSE(tutorial->IsWaitingForAction());
    ReportToTutorial(RingBell);
    EXPECT_TRUE(tutorial->IsBlocking());
    EXPECT_TRUE(tutorial->IsWaitingFor(RingBell));
    for (const TutorialCompletion action : {MapAction, RingBell}) ReportToTutorial(action);
    EXPECT_TRUE(tutorial->IsWaitingFor(TakeOrder));

    // The two calls move on by one phase. A second move would end the step, as MapAction is its
    // last phase.
    for (int i = 0; i < 2; ++i) tutorial->AdvancePhase(nullptr);
    EXPECT_TRUE(tutorial->IsWaitingFor(MapAction));
    EXPECT_TRUE(tutorial->IsBlocking());
    ReportToTutorial(MapAction);
    EXPECT_TRUE(tutorial->IsStepCompleted(2));
    EXPECT_FALSE(tutorial->IsBlocking());
}

/// A text that the player began on before its OK closes when its step is done, and what follows shows at once. One
/// that was closed and is read again waits for its OK.
TEST_F(TutorialSteps, ATextThatWasBegunOnClosesWithItsStepAndOneReadAgainWaitsForItsOk) {
    Add({.stepID = 1, .trigger = DayStart, .postCompletionTrigger = FirstDrinkRequest, .completion = RingBell});
    Add({.stepID = 2, .trigger = FirstDrinkRequest, .prerequisiteStepIDs = {1}});
    Add({.stepID = 3, .trigger = FirstMapOpen, .completion = RingBell});
    tutorial->FireTrigger(DayStart);
    // The bell completes step 1 before its OK, and its post-completion trigger brings up step 2
    // within the same call.
    ReportToTutorial(RingBell);
    EXPECT_EQ(ActiveID(), 2);
    EXPECT_TRUE(tutorial->IsBlocking());
    tutorial->OnPanelDismissed();

    tutorial->FireTrigger(FirstMapOpen);
    ReportToTutorial(RingBell);
    EXPECT_EQ(ActiveID(), 0);
    EXPECT_FALSE(tutorial->IsBlocking());
    tutorial->FireTrigger(FirstMapOpen);
    EXPECT_EQ(ActiveID(), 0);

    // Step 4 shares the trigger of step 3, so it is added late; had it been there before, the
    // repeated trigger would have started it.
    Add({.stepID = 4, .trigger = FirstMapOpen, .completion = RingBell});
    Begin(FirstMapOpen);
    tutorial->ReshowCurrentStep();
    ReportToTutorial(RingBell);
    EXPECT_TRUE(tutorial->IsStepCompleted(4));
    EXPECT_TRUE(tutorial->IsBlocking());
}

/// Setting off the way that a text sends the player is its OK; another way is refused while it is up.
TEST_F(TutorialSteps, TakingTheWayThatTheTextNamesIsItsOk) {
    using enum SushiAreaType;
    Add({.stepID = 1,
         .trigger = DayStart,
         .postCompletionTrigger = FirstOrderThenKitchen,
         .postCompletionArea = Kitchen});
    Add({.stepID = 2, .trigger = FirstMapOpen, .postCompletionArea = Dish, .completion = RingBell});
    tutorial->FireTrigger(DayStart);
    for (const SushiAreaType elsewhere : {None, Dish, Order}) tutorial->NotifyWayTaken(elsewhere);
    EXPECT_TRUE(tutorial->ShouldBlockAreaNavigation());
    // Kitchen is the area that the step names, so the text closes. Moving is allowed again, but
    // the player stays bound to that area.
    tutorial->NotifyWayTaken(Kitchen);
    EXPECT_TRUE(tutorial->IsStepCompleted(1));
    EXPECT_FALSE(tutorial->ShouldBlockAreaNavigation());
    EXPECT_EQ(tutorial->LockedToArea(), Kitchen);

    // A text that asks for something else than going is answered only by that.
    tutorial->FireTrigger(FirstMapOpen);
    tutorial->NotifyWayTaken(Dish);
    EXPECT_TRUE(tutorial->IsBlocking());
}

/// A station that moved the glow on while the text was still up, say a grater that finished its root, is where the
/// player stands: the OK keeps that glow rather than pointing back at the step's first targets.
TEST_F(TutorialSteps, TheOkKeepsAGlowThatAStationMovedOnBeforeIt) {
    AddProp("Root");
    const GameObject& bowl = AddProp("Bowl");
    Add({.stepID = 1,
         .trigger = DayStart,
         .completion = ServeWasabi,
         .highlightTargetName = "Root",
         .secondaryHighlightTargetName = "Bowl"});
    tutorial->FireTrigger(DayStart);
    tutorial->AdvanceToSecondaryHighlights();
    tutorial->OnPanelDismissed();
    EXPECT_THAT(tutorial->GlowingTargets(), ElementsAre(&bowl));
}

TEST_F(TutorialSteps, OnlyTargetsAndTheirChildrenStayUsableAndTheGamesOwnSwitchesAreKept) {
    AddProp("Lid", &AddProp("Pot", &AddProp("Shelf")));
    AddProp("Pot");
    AddProp("Ladle");
    SetColliderEnabled(AddProp("Broken"), false);
    GameObject& soldOut = AddProp("SoldOut");
    // The space before Pot and the empty entry are ignored, and the missing Ghost is logged. Pot
    // matches two props, so two targets glow.
    Add({.stepID = 1,
         .trigger = DayStart,
         .completion = RingBell,
         .highlightTargetName = " Pot,, Ghost",
         .secondaryHighlightTargetName = "Shelf/Pot/Lid",
         .additionalAllowedTargets = "Ladle"});

    const LogCapture log;
    tutorial->FireTrigger(DayStart);
    EXPECT_EQ(tutorial->GlowingTargets().size(), 2);
    EXPECT_TRUE(log.Has("[Tutorial] Highlight hedefi BULUNAMADI: 'Ghost'"));
    // The lock is the same before and after the OK. Lid is usable as a child of Pot, while Shelf,
    // the parent, is not.
    for (int look = 0; look < 2; ++look) {
        EXPECT_THAT(Usable(), ElementsAre("Pot", "Lid", "Pot", "Ladle"));
        tutorial->OnPanelDismissed();
    }

    // The game switches SoldOut off while the lock already holds it. The end of the step has to
    // respect that, so SoldOut and Broken stay off while Shelf returns.
    SetColliderEnabled(soldOut, false);
    ReportToTutorial(RingBell);
    EXPECT_THAT(Usable(), ElementsAre("Shelf", "Pot", "Lid", "Pot", "Ladle"));
    EXPECT_THAT(tutorial->GlowingTargets(), ElementsAre(GameObject::Find("Lid")));
}

TEST_F(TutorialSteps, ABindingReplacesTheNamedGlowButNotTheAllowedNames) {
    AddProp("Named");
    AddProp("Allowed");
    GameObject& bound = AddProp("Bound");
    const TutorialStepData& step =
        Add({.stepID = 1,
             .trigger = DayStart,
             .phases = {
                 {.completionType = RingBell, .highlightTargetNames = "Named", .additionalAllowedTargets = "Allowed"},
                 {.completionType = RingBell, .glowOverrides = {{.targetName = "Bound", .pulseMax = 0.2f}}}}});
    // The binding finds its step by address and applies to phase 0, with the glowing objects first
    // and the allowed ones second. Named loses its glow and its use, while Allowed is still
    // admitted by name.
    tutorial->stepBindings = {{&step, {{0, {bound}, {AddProp("BoundAllowed")}}}}};
    Begin(DayStart);
    EXPECT_THAT(Usable(), ElementsAre("Allowed", "Bound", "BoundAllowed"));
    EXPECT_THAT(tutorial->GlowingTargets(), ElementsAre(&bound));

    Step();
    // The override is written in the second phase while the first one runs, and its limit is
    // expected on the glow already.
    EXPECT_LE(bound.GetComponentInChildren<SpriteRenderer>()->Alpha(), 0.2f);
}

TEST_F(TutorialSteps, LosingTheCustomerCancelsOnlyAStepThatNeededThem) {
    AddProp("Bin");
    Add({.stepID = 1,
         .trigger = DayStart,
         .phases = {{.completionType = RingBell}, {.completionType = PlateAndDeliver}}});
    Begin(DayStart);
    tutorial->HandleTutorialCustomerLost();
    ReportToTutorial(RingBell);
    EXPECT_TRUE(tutorial->IsWaitingFor(PlateAndDeliver));

    // In the delivery phase the loss cancels the step and lifts the lock on Bin. The step does not
    // count as completed, so its trigger starts it again from the first phase.
    tutorial->HandleTutorialCustomerLost();
    EXPECT_THAT(Usable(), ElementsAre("Bin"));
    Begin(DayStart);
    EXPECT_TRUE(tutorial->IsWaitingFor(RingBell));
}

TEST_F(TutorialSteps, BracketsColourTheirWordsAndStrayOnesStay) {
    // The first closing and the last opening bracket have no partner and are kept as text.
    EXPECT_EQ(tutorial->FormatBracketsPublic("] [tea] and [soy] ["),
              "] <color=#D98C1A>tea</color> and <color=#D98C1A>soy</color> [");
}

}  // namespace
}  // namespace game
