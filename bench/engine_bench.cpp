#include <benchmark/benchmark.h>

#include "engine/base/random.h"
#include "engine/engine.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/scene_drawing.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/search.h"

namespace engine {
namespace {

constexpr float FRAME = 1.f / 60;

class Timer : public Component {
public:
    float elapsed = 0;

private:
    void OnUpdate() override { elapsed += Time::Delta(); }
};

class Needle : public Component {};

Routine Drift(Ref<GameObject> object) {
    for (;;) {
        object->Translate({std::sin(Time::Now()) * Time::Delta(), 0, 0});
        co_await NextFrame();
    }
}

/// At size 1: 2,000 updating components, 500 sprites in view and 100 routines that move some of them.
void BuildCrowd(std::int64_t size) {
    GameObject::Create("Camera", nullptr, {0, 0, -10}).AddComponent<Camera>().orthographicSize = 8;
    GameObject& crowd = GameObject::Create("Crowd");
    const SpritePtr pictures[] = {Art("plates/green"), Art("plates/red"), Art("counter/bell")};
    for (int i = 0; i < 2000 * size; ++i) crowd.AddChild("Timer").AddComponent<Timer>();
    for (int i = 0; i < 500 * size; ++i) {
        auto& sprite =
            AddSprite(crowd, "Sprite", Random::Pick(pictures), Random::InsideUnitCircle() * 7.f, Random::Range(0, 20));
        if (i % 5 == 0) sprite.StartRoutine(Drift(sprite.Object()));
    }
}

void FrameWithDrawList(benchmark::State& state) {
    Engine engine({});
    BuildCrowd(state.range(0));
    DrawList list;
    engine.Step(FRAME);
    for (auto _ : state) {
        engine.Step(FRAME);
        DrawScene(list);
    }
    state.counters["quads"] = static_cast<double>(list.Quads().size());
}
BENCHMARK(FrameWithDrawList)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

/// The two halves of the frame above, to tell which of them grows.
void FrameWithoutDrawing(benchmark::State& state) {
    Engine engine({});
    BuildCrowd(state.range(0));
    engine.Step(FRAME);
    for (auto _ : state) engine.Step(FRAME);
}
BENCHMARK(FrameWithoutDrawing)->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);

void DrawListOfStillCrowd(benchmark::State& state) {
    Engine engine({});
    BuildCrowd(state.range(0));
    DrawList list;
    engine.Step(FRAME);
    for (auto _ : state) DrawScene(list);
    state.counters["quads"] = static_cast<double>(list.Quads().size());
}
BENCHMARK(DrawListOfStillCrowd)->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);

void FindByType(benchmark::State& state) {
    const Engine engine({});
    BuildCrowd(state.range(0));
    GameObject::Create("Needle").AddComponent<Needle>();
    for (auto _ : state) benchmark::DoNotOptimize(FindFirst<Needle>());
}
BENCHMARK(FindByType)->Arg(1)->Arg(10);

void TestHandle(benchmark::State& state) {
    const Engine engine({});
    BuildCrowd(state.range(0));
    const Ref<GameObject> handle = GameObject::Create("Needle");
    for (auto _ : state) benchmark::DoNotOptimize(handle.Get());
}
BENCHMARK(TestHandle)->Arg(1)->Arg(10);

}  // namespace
}  // namespace engine
