/*
 * Builds small scenes from boxes, triggers and bodies, runs frames, and checks which colliders the
 * queries find, which hooks are raised and where the bodies end up. Witness components sit on the
 * colliders' objects and record the hooks that reach them, and a test takes that record, which
 * empties it. A lower z is nearer the front; it orders point queries and pointer hits but keeps no
 * colliders from touching. Changes to a collider show at once in queries, while hooks and motion
 * need a step.
 */
#include "engine/physics/physics.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/input/input_state.h"
#include "engine/physics/body.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Notes the hooks that reach its object; those that repeat every frame are only counted.
class Witness : public Component {
public:
    std::vector<std::string> Heard() { return std::exchange(heard, {}); }

    int stays = 0;
    int holds = 0;
    Action onEnter;

private:
    void OnTriggerEnter(Collider& other) override {
        heard.push_back("enter " + other.Name());
        if (onEnter) onEnter();
    }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { heard.push_back("exit " + other.Name()); }
    void OnPointerEnter() override { heard.push_back("enter"); }
    void OnPointerDown() override { heard.push_back("down"); }
    void OnPointerHeld() override { ++holds; }
    void OnPointerUp() override { heard.push_back("up"); }
    void OnPointerExit() override { heard.push_back("exit"); }

    std::vector<std::string> heard;
};

class PhysicsTest : public EngineTest {
protected:
    static BoxCollider& Box(std::string name, Vec3 position, Vec2 size = {1, 1}) {
        return GameObject::Create(std::move(name), nullptr, position).AddComponent<BoxCollider>(size);
    }
    static BoxCollider& Trigger(std::string name, Vec3 position, Vec2 size = {1, 1}) {
        return AddTrigger(GameObject::Create(std::move(name), nullptr, position), size);
    }
    static Witness& Watch(const Collider& collider) { return collider.Object().AddComponent<Witness>(); }
    static Body& Crate(Vec3 position) { return Box("Crate", position).Object().AddComponent<Body>(); }

    void PointAt(Vec2 world) {
        // Needs a main camera, so a test spawns one first. This helper and the next each run a
        // whole frame, which counts towards the held hooks.
        InputState::Get().Push(device::MouseMoved{Camera::Main()->WorldToScreen(world)});
        Step();
    }
    void SetButton(bool down) {
        InputState::Get().Push(device::MouseButtonChanged{PointerButton::Primary, down});
        Step();
    }
};

TEST_F(PhysicsTest, AColliderFitsItsSpriteAndFollowsItsObjectAtOnce) {
    GameObject& plank = GameObject::Create("Plank");
    // 400 by 100 pixels at 100 to the unit make 4 by 1 units, and the pivot at the left middle
    // puts them at x 0 to 4 and y -0.5 to 0.5.
    plank.AddComponent<SpriteRenderer>().sprite = MakeSprite(Bitmap(400, 100), 100, {0, 0.5f});
    auto& collider = plank.AddComponent<BoxCollider>();
    EXPECT_EQ(collider.Bounds(), (Rect{{0, -0.5f}, {4, 0.5f}}));

    // The plank now runs 8 units along the diagonal and 1 to either side of it. (5, 5) lies 7.07
    // along it; (5, 1) lies 2.83 to the side, 1.83 from the edge, which a circle of radius 2
    // reaches.
    plank.SetLocalRotation(45);
    plank.SetLocalScale(2);
    EXPECT_EQ(Physics::OverlapPoint({5, 5}), &collider);
    EXPECT_EQ(Physics::OverlapPoint({5, 1}), nullptr);
    EXPECT_EQ(Physics::OverlapCircle({5, 1}, 2), &collider);
    collider.SetEnabled(false);
    EXPECT_EQ(Physics::OverlapPoint({5, 5}), nullptr);
}

TEST_F(PhysicsTest, QueriesAnswerByDepthThenSortingOrderAndSkipTheIgnoredLayer) {
    auto& low = Box("Low", {0, 0, 0});
    auto& high = Trigger("High", {0, 0, 0});
    high.Object().AddComponent<SpriteRenderer>().sortingOrder = 5;
    auto& nearest = Box("Nearest", {0, 0, -1});
    Box("Ignored", {0, 0, -2}).Object().SetLayer(Layer::IgnoreRaycast);
    EXPECT_THAT(Physics::OverlapPointAll({}), ElementsAre(&nearest, &high, &low));

    low.Object().SetLayer(Layer::UI);
    EXPECT_THAT(Physics::OverlapPointAll({}, {Layer::UI}), ElementsAre(&low));
}

TEST_F(PhysicsTest, ARayMeetsWhatLiesAheadInOrder) {
    auto& box = Box("Box", {6, 0, -1});
    auto& ball = GameObject::Create("Ball", nullptr, {3, 0.5f, 0}).AddComponent<CircleCollider>(1.f);
    Box("Behind", {-3, 0, 0});
    Box("Beside", {4, 2, 0});
    Box("Beyond", {11, 0, 0});
    // The direction has length 2 but the reach is still 10 units, so Beyond, which starts at x =
    // 10.5, is missed. The order is by distance along the ray, not by depth: the ball comes before
    // the box at z = -1.
    EXPECT_THAT(Physics::RaycastAll({}, {2, 0}, 10), ElementsAre(&ball, &box));
}

TEST_F(PhysicsTest, TriggersWorkWithoutBodiesAndEndWhenAColliderLeavesOrGoes) {
    auto& plate = Box("Plate", {5, 0, 0});
    Witness& plateHears = Watch(plate);
    Witness& binHears = Watch(Trigger("Bin", {}));
    const std::pair<Action, const char*> endings[] = {
        {[&] {
             plate.SetPosition({5, 0, 0});
         },
         "moved away"},
        {[&] { plate.SetEnabled(false); }, "switched off"},
        {[&] { plate.DestroyComponent(); }, "destroyed"},
    };
    for (const auto& [end, how] : endings) {
        SCOPED_TRACE(how);
        plate.SetEnabled(true);
        // Two boxes 1 wide with centres 0.9 apart overlap by 0.1, and the difference in z does not
        // matter. Three frames give one enter and at least two stays.
        plate.SetPosition({0.9f, 0, -3});
        Step(3);
        end();
        Step();
        EXPECT_THAT(plateHears.Heard(), ElementsAre("enter Bin", "exit Bin"));
        EXPECT_THAT(binHears.Heard(), ElementsAre("enter Plate", "exit Plate"));
        EXPECT_GE(std::exchange(binHears.stays, 0), 2);
    }
}

TEST_F(PhysicsTest, SolidsIgnoredLayersAndAPauseRaiseNoTriggers) {
    Witness& witness = Watch(Box("Solid", {}));
    Box("Other solid", {});
    Physics::IgnoreCollisions(Layer::UI, {Layer::Default});
    Trigger("Ignored", {}).Object().SetLayer(Layer::UI);
    Step();
    Time::SetScale(0);
    // A trigger made during the pause is not lost: its enter comes with the first frame after time
    // runs again.
    Trigger("Late", {});
    Step();
    EXPECT_THAT(witness.Heard(), IsEmpty());
    Time::SetScale(1);
    Step();
    EXPECT_THAT(witness.Heard(), ElementsAre("enter Late"));
}

TEST_F(PhysicsTest, AColliderSwitchedOffInsideAContactStillEntersBeforeItExits) {
    auto& coin = Box("Coin", {});
    Watch(coin).onEnter = [&coin] { coin.SetEnabled(false); };
    Witness& tray = Watch(Trigger("Tray", {}));
    Step(2);
    EXPECT_THAT(tray.Heard(), ElementsAre("enter Coin", "exit Coin"));
}

TEST_F(PhysicsTest, BodiesStackAndFallAgainWhenWhatHoldsThemGoes) {
    auto& shelf = Box("Shelf", {0, -0.5f, 0}, {10, 1});
    Body& lower = Crate({0, 2, 0});
    Body& upper = Crate({0, 4, -1});
    RunFor(3);
    // With the shelf's top at y = 0, the lower crate rests with its centre at 0.5 and the upper
    // one at 1.5, though their depths differ.
    EXPECT_THAT(upper.Position(), IsNear(Vec3(0, 1.5f, -1), 0.06f));

    lower.type = BodyType::Kinematic;
    lower.SetPosition({3, 5, 0});
    RunFor(2);
    EXPECT_THAT(upper.Position(), IsNear(Vec3(0, 0.5f, -1), 0.06f));
    EXPECT_THAT(lower.Position(), IsNear(Vec3(3, 5, 0)));

    shelf.isTrigger = true;
    RunFor(1);
    EXPECT_NEAR(upper.velocity.y, -9.81f, 0.05f);
}

TEST_F(PhysicsTest, ABodyFallsThroughLayersItIgnoresAndWithoutAnyCollider) {
    Box("Shelf", {0, -0.5f, 0}, {10, 1});
    Physics::IgnoreCollisions(Layer::UI, LayerMask::All());
    Body& ghost = Crate({0, 1, 0});
    // The ghost first settles on the shelf, so the change of layer has to free a body already at
    // rest. A second of free fall is about 4.9 units, which takes both below -3.
    RunFor(1);
    ghost.Object().SetLayer(Layer::UI);
    auto& bare = Spawn<Body>();
    RunFor(1);
    EXPECT_LT(ghost.Position().y, -3);
    EXPECT_LT(bare.Position().y, -3);
}

TEST_F(PhysicsTest, AMovingParentCarriesItsBodiesWithoutLeavingItsTrigger) {
    auto& truck = Trigger("Truck", {}, {4, 4});
    truck.Object().AddChild("Bed", {0, -0.5f, 0}).AddComponent<BoxCollider>(Vec2(4, 1));
    Body& crate = Crate({1, 1, 0});
    crate.Object().SetParent(&truck.Object());
    Witness& witness = crate.Object().AddComponent<Witness>();
    RunFor(2);
    // Each move is longer than the truck is wide, so a crate left behind for one frame would raise
    // an exit. Ten moves add (100, 30) to the crate's resting place at (1, 0.5).
    for (int i = 0; i < 10; ++i) {
        truck.Object().Translate({10, 3, 0});
        Step();
    }
    EXPECT_THAT(crate.Position(), IsNear(Vec3(101, 30.5f, 0), 0.05f));
    EXPECT_THAT(witness.Heard(), ElementsAre("enter Truck"));
}

TEST_F(PhysicsTest, APressGoesToTheFrontObjectAndStaysWithIt) {
    Spawn<Camera>("Camera", {0, 0, -10});
    Witness& table = Watch(Box("Table", {}, {8, 8}));
    auto& cupCollider = Box("Cup", {0, 0, -1});
    Witness& cup = Watch(cupCollider);

    PointAt({0, 0});
    SetButton(true);
    // Switched off while pressed, the cup hears the exit yet keeps the press: one held frame, then
    // the up. The table, now under the pointer, hears only an enter.
    cupCollider.SetEnabled(false);
    PointAt({3, 3});
    SetButton(false);
    EXPECT_THAT(cup.Heard(), ElementsAre("enter", "down", "exit", "up"));
    EXPECT_EQ(cup.holds, 1);
    EXPECT_THAT(table.Heard(), ElementsAre("enter"));

    // With no layer in the mask nothing can be under the pointer, so the table is left and the
    // press reaches nobody.
    Camera::Main()->eventMask = {};
    SetButton(true);
    EXPECT_THAT(table.Heard(), ElementsAre("exit"));
}

}  // namespace
}  // namespace engine
