#pragma once

#include <optional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/event.h"
#include "engine/base/temporary_folder.h"
#include "engine/engine.h"
#include "engine/scene/component.h"

namespace engine {

/// A test with a headless engine, an empty scene and a data folder of its own.
class EngineTest : public testing::Test {
protected:
    static constexpr float FRAME = 1.f / 60;

    EngineTest() { Restart(); }

    /// Builds objects as a scene load does: no hook runs before `build` returns, and all have started afterwards.
    static void Compose(const Action& build);
    /// A component on a new object of its own.
    template <class T>
    static T& Spawn(std::string name = "Object", Vec3 position = {}) {
        return GameObject::Create(std::move(name), nullptr, position).AddComponent<T>();
    }

    void Step(int frames = 1);
    /// Real seconds, in whole frames.
    void RunFor(float seconds) { Step(RoundToInt(seconds / FRAME)); }
    /// False if the condition still does not hold after that many seconds.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float seconds = 30);
    /// Quits and starts again with an empty scene on the same data folder, using `options`.
    void Restart();

    TemporaryFolder dataFolder;
    EngineOptions options{.dataFolder = dataFolder.Path(), .seed = 1};
    std::optional<Engine> engine;
};

/// `EXPECT_THAT(cup.Position(), IsNear(Vec3(1, 2, 0)))`, for vectors of either size.
template <class Vector>
auto IsNear(Vector expected, float tolerance = 1e-3f) {
    return testing::ResultOf(
        Format("distance from {0}", expected), [expected](Vector actual) { return Distance(actual, expected); },
        testing::Le(tolerance));
}

}  // namespace engine

namespace glm {
void PrintTo(const vec2& v, std::ostream* out);
void PrintTo(const vec3& v, std::ostream* out);
}  // namespace glm
