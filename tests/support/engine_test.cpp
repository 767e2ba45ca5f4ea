/*
 * Builds scenes, steps the engine by whole frames and replaces it on a restart, for the tests
 * derived from the fixture.
 */
#include "support/engine_test.h"

#include "engine/scene/world.h"

namespace engine {

void EngineTest::Compose(const Action& build) {
    World::Get().Compose(build);
    World::Get().RunStarts();
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine->Step(FRAME);
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is checked before each frame and once after the last, so zero seconds still
    // checks it once.
    for (int framesLeft = RoundToInt(seconds / FRAME); !condition(); --framesLeft) {
        if (framesLeft == 0) return false;
        Step();
    }
    return true;
}

void EngineTest::Restart() {
    engine.emplace(options);
}

}  // namespace engine

void glm::PrintTo(const vec2& v, std::ostream* out) {
    *out << engine::Format("{0}", v);
}

void glm::PrintTo(const vec3& v, std::ostream* out) {
    *out << engine::Format("{0}", v);
}
