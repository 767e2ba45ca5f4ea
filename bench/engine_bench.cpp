#include <algorithm>
#include <array>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/base/random.h"
#include "engine/base/temporary_folder.h"
#include "engine/engine.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/scene_drawing.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/search.h"
#include "frame_cost.h"

namespace engine {
namespace {

/// An engine that keeps its files, and the lock on them, away from the player's own data folder.
EngineOptions Scratch() {
    static const TemporaryFolder folder;
    return {.dataFolder = folder.Path()};
}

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
    const SpritePtr textures[] = {Art("plates/green"), Art("plates/red"), Art("counter/bell")};
    for (int i = 0; i < 2000 * size; ++i) crowd.AddChild("Timer").AddComponent<Timer>();
    for (int i = 0; i < 500 * size; ++i) {
        auto& sprite =
            AddSprite(crowd, "Sprite", Random::Pick(textures), Random::InsideUnitCircle() * 7.f, Random::Range(0, 20));
        if (i % 5 == 0) sprite.StartRoutine(Drift(sprite.Object()));
    }
}

/// A frame with its draw list, at size 1 and at size 10 in turn, a fresh crowd each round, so that whatever else the
/// machine does falls on both sizes alike. Reports the median round of each and their ratio.
void FrameWithDrawList(benchmark::State& state) {
    constexpr int ROUNDS = 7;
    constexpr int FRAMES = 100;
    constexpr std::int64_t SIZES[] = {1, 10};
    for (auto _ : state) {
        std::array<std::vector<double>, 2> rounds;
        double quads[2] = {};
        for (int round = 0; round < ROUNDS; ++round) {
            for (int i = 0; i < 2; ++i) {
                Engine engine(Scratch());
                BuildCrowd(SIZES[i]);
                DrawList list;
                engine.Step(FRAME);
                rounds[i].push_back(bench::Milliseconds([&] {
                                        for (int frame = 0; frame < FRAMES; ++frame)
                                            engine.Step(FRAME), DrawScene(list);
                                    }) /
                                    FRAMES);
                quads[i] = static_cast<double>(list.Quads().size());
            }
        }
        const auto median = [](std::vector<double>& times) {
            std::ranges::sort(times);
            return times[times.size() / 2];
        };
        const double small = median(rounds[0]);
        const double large = median(rounds[1]);
        state.counters["ms_at_1"] = small;
        state.counters["ms_at_10"] = large;
        state.counters["ratio"] = large / small;
        state.counters["quads_at_1"] = quads[0];
        state.counters["quads_at_10"] = quads[1];
    }
}
BENCHMARK(FrameWithDrawList)->Iterations(1)->Unit(benchmark::kMillisecond);

/// The two halves of the frame above, to tell which of them grows.
void FrameWithoutDrawing(benchmark::State& state) {
    Engine engine(Scratch());
    BuildCrowd(state.range(0));
    engine.Step(FRAME);
    for (auto _ : state) engine.Step(FRAME);
}
BENCHMARK(FrameWithoutDrawing)->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);

void DrawListOfStillCrowd(benchmark::State& state) {
    Engine engine(Scratch());
    BuildCrowd(state.range(0));
    DrawList list;
    engine.Step(FRAME);
    for (auto _ : state) DrawScene(list);
    state.counters["quads"] = static_cast<double>(list.Quads().size());
}
BENCHMARK(DrawListOfStillCrowd)->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);

void FindByType(benchmark::State& state) {
    const Engine engine(Scratch());
    BuildCrowd(state.range(0));
    GameObject::Create("Needle").AddComponent<Needle>();
    for (auto _ : state) benchmark::DoNotOptimize(FindFirst<Needle>());
}
BENCHMARK(FindByType)->Arg(1)->Arg(10);

void TestHandle(benchmark::State& state) {
    const Engine engine(Scratch());
    BuildCrowd(state.range(0));
    const Ref<GameObject> handle = GameObject::Create("Needle");
    for (auto _ : state) benchmark::DoNotOptimize(handle.Get());
}
BENCHMARK(TestHandle)->Arg(1)->Arg(10);

}  // namespace
}  // namespace engine
