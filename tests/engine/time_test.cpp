/*
 * Checks the order and timing of routines, repeated calls, tweens, sequences, glides, easing and
 * curves by advancing an engine in known steps. Many cases start work on one component, let it
 * append marks to a shared string, advance time and compare the whole string, so a late, doubled
 * or misplaced mark shows up. Others read the object's position or scale. The fixture's Step
 * counts frames, while engine->Step takes the length of one frame in seconds.
 */
#include "engine/time/glide.h"
#include "engine/time/tween.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class Timing : public EngineTest {
protected:
    // The mark is taken by value because a coroutine keeps its parameters in its own frame. A
    // reference would dangle at the first suspension, when the caller's temporary string is gone.
    Routine Tick(std::string mark) {
        for (;;) {
            story += mark;
            co_await NextFrame();
        }
    }
    Routine Say(Pause pause, std::string mark) {
        co_await pause;
        story += mark;
    }
    Action Note(std::string mark) {
        return [this, mark] { story += mark; };
    }
    float X() const { return object.Position().x; }

    // Members initialise in declaration order, so the component must stand before the object
    // reference taken from it.
    Component& owner = Spawn<Component>();
    GameObject& object = owner.Object();
    std::string story;
};

TEST_F(Timing, RoutinesStartAtOnceAndThenRunOnceAFrameInStartingOrder) {
    struct Starter : Component {
        Action once;
        void OnUpdate() override {
            // The action is emptied before it is called, so it runs in one update only.
            if (once) std::exchange(once, nullptr)();
        }
    };
    owner.StartRoutine(Tick("a"));
    Spawn<Starter>().once = [this] {
        owner.StartRoutine(Say(EndOfFrame(), "|"));
        owner.StartRoutine(Tick("b"));
    };
    // The first "a" comes from StartRoutine itself. In frame one the update adds "b" at once, the
    // older routine resumes with "a", and "|" closes the frame. Frame two resumes both in starting
    // order, "ab". The new routine does not run twice in its first frame.
    Step(2);
    EXPECT_EQ(story, "aba|ab");
}

TEST_F(Timing, APauseHoldsOnlyWhatRunsOnGameTime) {
    Time::SetScale(0);
    owner.StartRoutine(Say(Wait(0.5f), "game "));
    owner.StartRoutine(Say(WaitReal(0.5f), "real "));
    TweenLocalX(object, 1, 0.1f).OnComplete(Note("tween "));
    TweenLocalY(object, 1, 0.1f).InRealTime().OnComplete(Note("real-tween "));
    // RunFor counts unscaled time: with the scale at 0, one second passes for the real-time wait
    // and tween while the other two stand still.
    RunFor(1);
    EXPECT_EQ(std::exchange(story, ""), "real-tween real ");

    Time::SetScale(2);
    // 0.3 s at double speed is 0.6 s of game time, enough for the 0.1 s tween and then the 0.5 s
    // wait.
    RunFor(0.3f);
    EXPECT_EQ(story, "tween game ");
}

TEST_F(Timing, ALongFrameIsClamped) {
    engine->Step(10);
    EXPECT_EQ(Time::Delta(), Time::LONGEST_FRAME);
}

TEST_F(Timing, DeactivationStopsRoutinesButNotCallsOrTweens) {
    const RoutineHandle ticking = owner.StartRoutine(Tick("t"));
    owner.CallRepeatedly(0.1f, 0.2f, Note("c"));
    TweenLocalX(object, 4, 0.2f);
    object.SetActive(false);
    // Starting a routine on an inactive object must not even run its part before the first wait,
    // so "never" stays out of the story.
    owner.StartRoutine(Tick("never"));
    // The calls fall at 0.1, 0.3 and 0.5 s, which gives three "c" marks. The next would come at
    // 0.7 s, after CancelCalls.
    RunFor(0.6f);
    object.SetActive(true);
    owner.CancelCalls();
    RunFor(1);
    EXPECT_EQ(story, "tccc");
    EXPECT_FALSE(ticking.IsRunning());
    EXPECT_EQ(X(), 4);
}

TEST_F(Timing, ARoutineWaitsForAConditionOrAnotherAndStopsByHandleEvenFromInside) {
    struct Cook : Component {
        std::string* story = nullptr;
        bool isFull = false;
        RoutineHandle ticking;
        RoutineHandle self;

        Routine Tick() {
            for (;;) {
                *story += "t";
                co_await NextFrame();
            }
        }
        Routine Serve() {
            // The condition is polled as frames pass. Tick was started first, so in the frame that
            // finds isFull set it adds its third "t" before " full".
            co_await WaitUntil([this] { return isFull; });
            *story += " full";
            co_await WaitFor(ticking);
            *story += " stopped";
            // Awaiting a routine directly runs it as part of this one, which goes on only when
            // Steam has finished.
            co_await Steam();
            *story += " served";
        }
        Routine Steam() {
            co_await Wait(0.1f);
            *story += " steamed";
        }
        Routine Quit() {
            // StartRoutine runs the body up to its first wait before it returns the handle.
            // Without this wait, Stop would be called on a handle not yet assigned.
            co_await NextFrame();
            // Stopping from inside does not cut off the code already running: " quits" is still
            // added, and the routine ends at the next wait.
            self.Stop();
            *story += " quits";
            co_await NextFrame();
            *story += " never";
        }
    };
    Cook& cook = Spawn<Cook>();
    cook.story = &story;
    cook.ticking = cook.StartRoutine(cook.Tick());
    cook.StartRoutine(cook.Serve());
    Step();
    cook.isFull = true;
    Step();
    cook.ticking.Stop();
    Step();
    EXPECT_EQ(story, "ttt full stopped");
    RunFor(0.1f);
    EXPECT_EQ(story, "ttt full stopped steamed served");

    cook.self = cook.StartRoutine(cook.Quit());
    Step(3);
    EXPECT_EQ(story, "ttt full stopped steamed served quits");
    EXPECT_FALSE(cook.self.IsRunning());
}

TEST_F(Timing, ANestedRoutineMayDestroyItsOwner) {
    struct Doomed : Component {
        // The string belongs to the fixture and is passed by pointer, so it outlives the component
        // destroyed below.
        Routine Outer(std::string* story) {
            co_await Inner(story);
            *story += "outer";
        }
        Routine Inner(std::string* story) {
            co_await NextFrame();
            // The rest of this step still runs and reads the name, but Outer is never resumed, so
            // "outer" is missing from the result.
            Object().DestroyNow();
            *story += Name();
        }
    };
    Doomed& doomed = Spawn<Doomed>("inner");
    doomed.StartRoutine(doomed.Outer(&story));
    Step(3);
    EXPECT_EQ(story, "inner");
}

TEST_F(Timing, AGlideArcsAndEndsExactly) {
    const RoutineHandle glide =
        owner.StartRoutine(Glide(object, {3.3f, 0, 0}, 1, {.arcHeight = 2, .scale = Vec3(0.5f)}));
    RunFor(0.5f);
    // Halfway through, x is half of 3.3 and the arc is at its full height of 2.
    EXPECT_THAT(object.Position(), IsNear(Vec3(1.65f, 2, 0), 0.01f));
    ASSERT_TRUE(RunUntil([&] { return !glide.IsRunning(); }, 0.6f));
    // Compared exactly: the glide must land on the target itself, not on a rounded interpolation.
    EXPECT_EQ(object.Position(), Vec3(3.3f, 0, 0));
    EXPECT_EQ(object.LocalScale(), Vec3(0.5f));
}

TEST_F(Timing, ASequenceRunsItsStepsInOrderEvenInOneLongFrame) {
    Sequence(owner)
        .AppendInterval(0.05f)
        .Append(TweenLocalX(object, 1, 0.05f).OnComplete(Note("x1 ")))
        .Join(TweenLocalY(object, 5, 0.1f))
        .AppendCallback([this] { story += Format("{0} ", object.Position()); })
        .Append(TweenLocalX(object, 3, 0.05f))
        .InsertCallback(0.01f, Note("early "))
        .OnComplete(Note("done"));
    // The x tween runs from 0.05 to 0.1 s and the joined y tween from 0.05 to 0.15 s. The callback
    // waits for the longer one and sees (1, 5, 0) before the last tween moves x. InsertCallback
    // counts from the sequence's start, so "early" comes first although it was added late.
    engine->Step(0.3f);
    EXPECT_EQ(story, "early x1 (1.00, 5.00, 0.00) done");
    EXPECT_EQ(X(), 3);
}

TEST_F(Timing, LoopsRestartOrSwingBack) {
    const auto there = [this] { return TweenLocalX(object, 1, 0.25f).SetEase(Ease::Linear); };
    const auto further = [this] { return TweenLocalX(object, 2, 0.25f).SetEase(Ease::Linear); };
    // Samples x twice per 0.25 s tween. The position is reset at the end so that each trace starts
    // from zero.
    const auto trace = [this](Tween tween) {
        std::string places;
        while (tween.IsActive()) {
            engine->Step(0.125f);
            places += Format("{0} ", X());
        }
        object.SetPosition({});
        return places;
    };
    EXPECT_EQ(trace(there().SetLoops(2, LoopType::Yoyo)), "0.5 1 0.5 0 ");
    // The second tween starts from where the first left x: halfway it reads 1.5, where a start
    // value of 0 taken at creation would give 1. At the loop boundary the restart wins, so 0 is
    // shown instead of 2.
    EXPECT_EQ(trace(Sequence(owner).Append(there()).Append(further()).SetLoops(2)), "0.5 1 1.5 0 0.5 1 1.5 2 ");
    EXPECT_EQ(trace(Sequence(owner).Append(there()).Append(further()).SetLoops(2, LoopType::Yoyo)),
              "0.5 1 1.5 2 1.5 1 0.5 0 ");
}

TEST_F(Timing, TweensEndByKillCompletionOrTheirTarget) {
    TweenLocalX(object, 8, 1).OnComplete(Note("killed "));
    RunFor(0.5f);
    KillTweens(object);
    RunFor(1);
    // Half the time has covered three quarters of the way, 0.75 * 8 = 6, so the default ease slows
    // down towards the end. A killed tween leaves the value where it was.
    EXPECT_NEAR(X(), 6, 0.01f);

    TweenLocalX(object, 9, 1).OnComplete(Note("completed ")).Complete();
    // Complete takes effect at once, without a frame in between.
    EXPECT_EQ(X(), 9);
    TweenLocalX(object, 7, 1).OnComplete(Note("all completed "));
    CompleteTweens(object);
    EXPECT_EQ(X(), 7);
    TweenLocalX(object, 0, 1).OnComplete(Note("stopped ")).Kill();
    Step();
    EXPECT_EQ(X(), 7);

    const Tween orphan = TweenLocalX(object, 0, 0.1f).OnComplete(Note("orphan "));
    object.DestroyNow();
    RunFor(1);
    EXPECT_FALSE(orphan.IsActive());
    EXPECT_EQ(story, "completed all completed ");
}

TEST_F(Timing, PunchesAndJumpsLeaveNoResidue) {
    TweenPunchScale(object, Vec3(0.5f), 0.4f);
    TweenJump(object, {2, 0, 0}, 3, 1, 0.2f);
    RunFor(0.1f);
    // A quarter of the way through, the punch has added its full 0.5 to the scale. The jump is at
    // its midpoint, half of the 2 units along and 3 high.
    EXPECT_NEAR(object.LocalScale().x, 1.5f, 0.01f);
    EXPECT_THAT(object.Position(), IsNear(Vec3(1, 3, 0), 0.01f));
    RunFor(0.4f);
    EXPECT_EQ(object.LocalScale(), Vec3(1));
    EXPECT_EQ(object.Position(), Vec3(2, 0, 0));
}

TEST(Eases, AreContinuousFromZeroToOne) {
    for (const Ease ease : EnumValues<Ease>()) {
        for (int i = 0; i < 1000; ++i) {
            // A step of 0.001 in time may change the result by at most about 0.01, which exposes a
            // jump where two pieces of an ease meet.
            ASSERT_NEAR(Eased(ease, i / 1000.f), Eased(ease, (i + 1) / 1000.f), 0.01f) << EnumName(ease) << i;
        }
    }
    // 1 - 0.5^3 = 0.875.
    EXPECT_FLOAT_EQ(Eased(Ease::OutCubic, 0.5f), 0.875f);
    EXPECT_GT(Eased(Ease::OutBack, 0.6f), 1);
}

TEST(Curves, InterpolateBetweenKeysAndHoldOutside) {
    const Curve line = Curve::Linear(1, 10, 3, 20);
    EXPECT_EQ(line.Evaluate(0), 10);
    // The keys are (1, 10) and (3, 20), so 1.5 lies a quarter of the way: 10 + 0.25 * 10 = 12.5.
    EXPECT_FLOAT_EQ(line.Evaluate(1.5f), 12.5f);
    EXPECT_EQ(line.Evaluate(9), 20);
}

}  // namespace
}  // namespace engine
