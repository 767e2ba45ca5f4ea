#pragma once

#include "driver/driver.h"
#include "support/engine_test.h"

namespace engine {

/// An `EngineTest` with a player at the controls, for fixture scenes and whole games alike.
class PlayTest : public EngineTest {
protected:
    using Target = playtest::Target;

    /// Quits and starts the engine again, with an empty scene and a player on that device.
    void Restart(PointerDevice device = PointerDevice::Mouse) {
        EngineTest::Restart();
        play.emplace(*engine, device);
    }

    std::optional<playtest::Driver> play{std::in_place, *engine};
};

/// For suites that play on each device: `INSTANTIATE_TEST_SUITE_P(, Suite, EveryDevice(), DeviceName)`.
inline auto EveryDevice() {
    return testing::Values(PointerDevice::Mouse, PointerDevice::Touch, PointerDevice::Gamepad);
}
inline std::string DeviceName(const testing::TestParamInfo<PointerDevice>& info) {
    return std::string(EnumName(info.param));
}

}  // namespace engine
