/*
 * Pins down when component hooks run and in what order, how objects are found, parented and
 * destroyed, and what a scene load keeps. Witness components append their hooks to one shared
 * string, which outlives a test, so the fixture empties it before each one. Compose holds the
 * hooks back until its function returns, while active objects made outside it wake at once;
 * starting, updating and deferred destruction wait for a step. Under address sanitizer, one more
 * test hides an allocation and checks that the leak checker reports it.
 */
#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

#include "engine/scene/scene_memory.h"
#include "engine/scene/scenes.h"
#include "engine/scene/search.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

std::string story;

std::string TakeStory() {
    return std::exchange(story, "");
}

struct IEdible {
    virtual ~IEdible() = default;
};

class Witness : public Component, public IEdible {
public:
    Action whenCreated;

private:
    void Tell(std::string_view hook) { story += Format("{0}.{1} ", Name(), hook); }

    void OnCreate() override {
        Tell("create");
        if (whenCreated) whenCreated();
    }
    void OnEnable() override { Tell("enable"); }
    void OnStart() override { Tell("start"); }
    void OnUpdate() override { Tell("update"); }
    void OnLateUpdate() override { Tell("late"); }
    void OnDisable() override { Tell("disable"); }
    void OnDestroy() override { Tell("destroy"); }
    void OnQuit() override { Tell("quit"); }
    bool OnMessage(std::string_view method, const std::string& argument) override {
        if (method == "Hear") Tell(argument);
        return method == "Hear";
    }
};

class Scene : public EngineTest {
protected:
    Scene() { story.clear(); }
};

TEST_F(Scene, HooksRunPhaseByPhaseInExecutionOrder) {
    Compose([] {
        Spawn<Witness>("b");
        Spawn<Witness>("a").SetExecutionOrder(-1);
        Spawn<Witness>("off").SetEnabled(false);
    });
    Step();
    EXPECT_EQ(TakeStory(),
              "a.create a.enable b.create b.enable off.create a.start b.start a.update b.update a.late b.late ");

    // Quitting follows the execution order, but disabling and destroying go by the order of
    // spawning, b before a. The one that was never enabled hears no disable.
    Restart();
    EXPECT_EQ(TakeStory(), "a.quit b.quit off.quit b.disable a.disable b.destroy a.destroy off.destroy ");
}

TEST_F(Scene, ATemplateWakesWhenInstantiatedAndStartsWithTheNextFrame) {
    const Template source = []() -> GameObject& {
        GameObject& root = GameObject::CreateInactive("root");
        root.AddChild("child").AddComponent<Witness>();
        EXPECT_EQ(story, "");
        return root;
    };
    GameObject& made = Instantiate(source, Vec3(1, 2, 3));
    EXPECT_EQ(TakeStory(), "child.create child.enable ");
    // Switched off before its first frame, the child has not started; the start comes once, after
    // it is enabled again.
    made.SetActive(false);
    Step();
    made.SetActive(true);
    Step();
    EXPECT_EQ(TakeStory(), "child.disable child.enable child.start child.update child.late ");
}

TEST_F(Scene, WhatDestroysItselfWhileBeingCreatedNeverStarts) {
    Compose([] {
        Witness& copy = Spawn<Witness>("copy");
        // Compose leaves time to set this before the create hook runs. Destroyed inside that hook,
        // the object hears neither enable nor disable.
        copy.whenCreated = [&copy] { copy.Object().Destroy(); };
    });
    Step();
    EXPECT_EQ(TakeStory(), "copy.create copy.destroy ");
}

TEST_F(Scene, DestructionWaitsForTheFrameAndSparesDetachedChildren) {
    const Ref<GameObject> parent = GameObject::Create("parent");
    const Ref<IEdible> eaten = parent->AddChild("eaten").AddComponent<Witness>();
    const Ref<GameObject> spared = parent->AddChild("spared");
    const std::map<Ref<IEdible>, int> prices{{eaten, 100}};

    // Destroy only marks the object until the step, so a child detached in the same frame gets
    // away while the one left behind goes with its parent.
    parent->Destroy();
    spared->SetParent(nullptr);
    spared->DestroyAfter(1);
    EXPECT_TRUE(eaten);
    Step();
    EXPECT_FALSE(parent);
    EXPECT_FALSE(eaten);

    // New objects may land at the address of the dead one, so a reference must not compare equal
    // by address alone. The dead reference still finds its own entry in the map.
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(prices.contains(Spawn<Witness>()));
    EXPECT_TRUE(prices.contains(eaten));
    EXPECT_FALSE(eaten);

    RunFor(0.9f);
    EXPECT_TRUE(spared);
    RunFor(0.2f);
    EXPECT_FALSE(spared);
}

TEST_F(Scene, AComponentCanBeDestroyedWithoutItsObject) {
    const Ref<Witness> witness = Spawn<Witness>("w");
    GameObject& object = witness->Object();
    Step();
    story.clear();
    witness->DestroyComponentNow();
    Step();
    EXPECT_EQ(TakeStory(), "w.disable w.destroy ");
    EXPECT_FALSE(witness);
    EXPECT_EQ(object.GetComponent<Witness>(), nullptr);
}

TEST_F(Scene, SearchesFindInterfacesPathsAndTags) {
    Witness& first = Spawn<Witness>("shelf");
    Witness& hidden = GameObject::CreateInactive("jar").AddComponent<Witness>();
    EXPECT_THAT(FindAll<IEdible>(), ElementsAre(&first));
    Witness& last = first.Object().AddChild("jar").AddComponent<Witness>();
    last.Object().SetTag("Money");

    EXPECT_THAT(FindAll<IEdible>(Include::Inactive), ElementsAre(&first, &hidden, &last));
    EXPECT_EQ(GameObject::Find("jar"), &last.Object());
    EXPECT_EQ(GameObject::Find("/shelf/jar"), &last.Object());
    // The only jar without a parent is inactive, and this search skips inactive objects.
    EXPECT_EQ(GameObject::Find("/jar"), nullptr);
    EXPECT_THAT(GameObject::FindAllWithTag("Money"), ElementsAre(&last.Object()));
    EXPECT_TRUE(last.Object().SendMessage("Hear", "hello"));
    EXPECT_FALSE(last.Object().SendMessage("Shout", "hello"));
    EXPECT_THAT(story, testing::EndsWith("jar.hello "));

    first.Object().DestroyNow();
    // The destroyed shelf took the jar under it along, and the one left is inactive.
    EXPECT_EQ(FindFirst<IEdible>(), nullptr);
}

TEST_F(Scene, ReparentingKeepsTheWorldPose) {
    GameObject& tray = GameObject::Create("tray", nullptr, {10, 0, 1});
    tray.SetLocalRotation(90);
    // A mirrored, turned parent is the hard case: the cup's local values must undo all of it. Both
    // factors are 2 in size, so no skew arises that position, rotation and scale could not
    // express.
    tray.SetLocalScale({-2, 2, 1});
    GameObject& cup = GameObject::Create("cup", nullptr, {3, 4, -5});
    cup.SetLocalRotation(30);
    const Vec3 rim = cup.ToWorld({1, 1, 0});

    cup.SetParent(&tray);
    EXPECT_THAT(cup.Position(), IsNear(Vec3(3, 4, -5)));
    EXPECT_THAT(cup.Scale(), IsNear(Vec3(1)));
    EXPECT_FLOAT_EQ(cup.Rotation(), 30);
    EXPECT_THAT(cup.ToWorld({1, 1, 0}), IsNear(rim));

    tray.Translate({0, 1, 0});
    EXPECT_THAT(cup.Position(), IsNear(Vec3(3, 5, -5)));
}

TEST_F(Scene, SiblingsKeepTheOrderTheyAreGiven) {
    GameObject& tray = GameObject::Create("tray");
    for (const char* name : {"a", "b", "c"}) tray.AddChild(name);
    const auto order = [&tray] {
        std::string names;
        for (const GameObject* child : tray.Children()) names += child->Name();
        return names;
    };
    tray.FindChild("c")->SetSiblingIndex(0);
    EXPECT_EQ(order(), "cab");
    tray.FindChild("a")->SetAsLastSibling();
    EXPECT_EQ(order(), "cba");
    // An index past the end means the last place: cba becomes cab, and d is added after it.
    tray.FindChild("b")->SetSiblingIndex(99);
    GameObject::Create("d").SetParent(&tray);
    EXPECT_EQ(order(), "cabd");
    EXPECT_EQ(tray.FindChild("d")->SiblingIndex(), 3);
}

TEST_F(Scene, ALoadKeepsOnlyPersistentObjectsAndRunsNoDelayedWork) {
    Scenes::Add("menu", [] {
        Spawn<Component>("ledger").Object().KeepAcrossScenes();
        Spawn<Component>("button").CallAfter(0.2f, [] { story += "too late "; });
    });
    Scenes::Add("game", [] { Spawn<Witness>("bell"); });
    Scenes::OnLoaded().Subscribe([](const std::string& name, int index) { story += Format("{0}{1} ", name, index); });
    Scenes::Load(0);
    Step();

    const auto load = Scenes::LoadWithProgress("game");
    // Keeps the finished load waiting: three frames pass and the new scene's bell is not yet
    // created.
    load->allowActivation = false;
    Step(3);
    EXPECT_EQ(load->progress, SceneLoad::READY);
    load->allowActivation = true;
    Step();
    EXPECT_TRUE(load->isDone);
    EXPECT_EQ(TakeStory(), "menu0 bell.create bell.enable game1 bell.start ");

    // The button's delay of 0.2 s has long run out by now, but the button went with its scene.
    RunFor(1);
    EXPECT_TRUE(GameObject::Find("ledger"));
    EXPECT_FALSE(GameObject::Find("button"));
    EXPECT_FALSE(Contains(story, "too late"));
}

#ifdef __SANITIZE_ADDRESS__
constexpr std::size_t SIZE = 96;

/// Taken out of sight, and the stack it used wiped, so that no copy of the address is left where the leak checker
/// looks.
[[gnu::noinline]] std::uintptr_t TakeHidden(std::uintptr_t mask) {
    return reinterpret_cast<std::uintptr_t>(scene_memory::Allocate(SIZE)) ^ mask;
}

[[gnu::noinline]] void WipeStack() {
    // Volatile makes the compiler carry out these writes, although nothing reads them.
    volatile char stack[16 << 10];
    for (volatile char& byte : stack) byte = 0;
}

TEST(SceneMemory, WhatNobodyFreesIsReportedAsLeaked) {
    // There must be no leak beforehand, or one found afterwards would prove nothing.
    ASSERT_EQ(__lsan_do_recoverable_leak_check(), 0);
    // Volatile keeps the mask from being folded into the code, so the plain address is not worked
    // out again before the free.
    volatile std::uintptr_t mask = 0x5a5a'5a5a'5a5a'5a5a;
    const std::uintptr_t hidden = TakeHidden(mask);
    WipeStack();
    EXPECT_NE(__lsan_do_recoverable_leak_check(), 0);
    scene_memory::Free(reinterpret_cast<void*>(hidden ^ mask), SIZE);
}
#endif

}  // namespace
}  // namespace engine
