// Linked into every test program, so that each frame that a test draws is checked and any fault fails that test.

#include "engine/graphics/opengl/frame_checks.h"

#include <gtest/gtest.h>

namespace {

class FrameChecks : public testing::Environment {
public:
    void SetUp() override {
        engine::opengl::CheckFrames([](const std::string& fault) { ADD_FAILURE() << fault; });
    }
    void TearDown() override { engine::opengl::CheckFrames(nullptr); }
};

[[maybe_unused]] testing::Environment* const checks = testing::AddGlobalTestEnvironment(new FrameChecks);

}  // namespace
