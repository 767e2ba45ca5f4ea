/*
 * Records the order in which one frame runs its phases, by having callbacks append words to a
 * shared string that is then compared whole. Components, an input action, a physics step, a
 * routine, a tween, a scene load and deferred work each add their word. Setup happens in a first
 * frame, the string is cleared, and the frame that follows is the one measured. A second test does
 * the same for the end of the program.
 */
#include "engine/application.h"
#include "engine/graphics/camera.h"
#include "engine/input/input_action.h"
#include "engine/input/input_state.h"
#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "engine/time/tween.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/raycasters.h"
#include "support/engine_test.h"

namespace engine {
namespace {

// Shared by the tests here, so the fixture's constructor empties it.
std::string story;

void Tell(std::string_view what) {
    story += Format("{0} ", what);
}

/// Hears every phase of a frame that can reach a component.
class Crate : public Component, public IPressHandler {
    void OnUiPointerDown(const PointerEvent&) override { Tell("interface"); }
    void OnPointerDown() override { Tell("world"); }
    void OnTriggerEnter(Collider&) override { Tell("trigger"); }
    void OnUpdate() override { Tell("update"); }
    void OnLateUpdate() override { Tell("late"); }
};

class Latecomer : public Component {
    void OnStart() override { Tell("start"); }
};

class Doomed : public Component {
    void OnDestroy() override { Tell("destroy"); }
};

// Started between two frames, it waits at once. The next Step resumes it after the updates, and
// again after the late updates of that same frame.
Routine RestOfTheFrame() {
    co_await NextFrame();
    Tell("routine");
    co_await EndOfFrame();
    Tell("end");
}

class Frame : public EngineTest {
protected:
    Frame() { story.clear(); }
};

TEST_F(Frame, RunsItsPhasesInOrderAndOnlyUpdatesInAPause) {
    GameObject& camera = Spawn<Camera>("Camera", {0, 0, -10}).Object();
    camera.AddComponent<PhysicsRaycaster>();
    Crate& crate = Spawn<Crate>("Crate");
    crate.Object().AddComponent<CircleCollider>();
    // Starts out of the crate's reach. The action moves it to the origin, so the trigger fires in
    // the physics step of the same frame.
    GameObject& sensor = AddTrigger(GameObject::Create("Sensor", nullptr, {50, 0, 0})).Object();
    // The action loads another scene, which these three have to outlast.
    for (GameObject* kept : {&camera, &crate.Object(), &sensor}) kept->KeepAcrossScenes();
    Scenes::Add("Next", [] { Tell("load"); });
    Physics::OnStep().Subscribe([] { Tell("step"); });

    InputActionMap controls("Controls", {{"Press", InputAction::Kind::Button, {"<Pointer>/leftButton"}}});
    GameObject& doomed = Spawn<Doomed>("Doomed").Object();
    // The action comes first in the frame, so what it sets off shows where the same frame gets to
    // it: the new component starts before the step, while the destruction and the load wait until
    // after "end".
    controls["Press"].started.Subscribe([&sensor, &doomed] {
        Tell("action");
        sensor.SetPosition({});
        Spawn<Latecomer>("Latecomer");
        doomed.Destroy();
        Scenes::Load("Next");
        Application::AtEndOfFrame([] {
            Tell("put-off");
            Application::AtEndOfFrame([] { Tell("put-off-by-it"); });
        });
    });
    controls.Enable();
    // Puts the pointer over the middle of the screen a frame ahead, so that the measured frame
    // holds the press alone.
    InputState::Get().Push(device::MouseMoved{Screen::SIZE / 2.f});
    Step();

    InputState::Get().Push(device::MouseButtonChanged{PointerButton::Primary, true});
    crate.StartRoutine(RestOfTheFrame());
    TweenValue(
        crate, [] { return 0.f; }, [](float) { Tell("tween"); }, 1, 0)
        .OnComplete([] { Tell("tween-end"); });
    // Drops what the setup and the first frame have told.
    story.clear();
    Step();
    EXPECT_EQ(story,
              "action interface world start step trigger update routine tween tween-end late end destroy load put-off "
              "put-off-by-it ");
    story.clear();
    Step();
    EXPECT_THAT(story, testing::Not(testing::HasSubstr("put-off"))) << "work put off is done once";
}

/// Puts work off to the end of the frame as it quits.
class Leaver : public Component {
    void OnQuit() override {
        Tell("quit");
        Application::AtEndOfFrame([] { Tell("put-off"); });
    }
    void OnDestroy() override { Tell("destroy"); }
};

TEST_F(Frame, WorkPutOffToItsEndIsDoneWhenTheProgramEndsFirst) {
    Spawn<Leaver>("Leaver");
    Step();
    story.clear();
    // No further frame comes to an end here, so the work put off in OnQuit has to be done by the
    // shutdown itself, after the components are destroyed.
    engine.reset();
    EXPECT_EQ(story, "quit destroy put-off ");
}

}  // namespace
}  // namespace engine
