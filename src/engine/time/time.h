#pragma once

#include <cstdint>

#include "engine/base/service.h"
#include "engine/time/real_clock.h"

namespace engine {

/// Game time stands still in a pause and follows the speed keys; real time does neither.
enum class Clock { Game, Real };

/// The frame's clocks, in seconds. They advance once, at the start of a frame.
class Time : public Service<Time> {
public:
    /// A longer frame counts as this long, so that a stall does not fling things across the room.
    static constexpr float LONGEST_FRAME = 1.f / 3;

    explicit Time(std::int64_t dateAtStart) : dateAtStart(dateAtStart) {}

    static float Delta(Clock clock = Clock::Game) { return clock == Clock::Game ? Get().delta : Get().realDelta; }
    static float RealDelta() { return Delta(Clock::Real); }
    /// Since the engine started.
    static float Now(Clock clock = Clock::Game) { return static_cast<float>(PreciseNow(clock)); }
    static float RealNow() { return Now(Clock::Real); }
    static double PreciseNow(Clock clock) { return clock == Clock::Game ? Get().now : Get().realNow; }
    static std::uint64_t Frame() { return Get().frame; }
    /// When the present frame began, by the real clock, for what shares out a frame's time.
    static RealClock::time_point FrameStarted() { return Get().frameStarted; }
    /// The calendar's time, in seconds since 1970.
    static std::int64_t Date() { return Get().dateAtStart + static_cast<std::int64_t>(Get().secondsRun); }

    static float Scale() { return Get().scale; }
    /// Takes effect with the next frame. Kept within 0..100.
    static void SetScale(float scale);

    void BeginFrame(float realSeconds);

private:
    std::int64_t dateAtStart;
    std::uint64_t frame = 0;
    RealClock::time_point frameStarted = RealClock::now();
    float scale = 1;
    float delta = 0;
    float realDelta = 0;
    double now = 0;
    double realNow = 0;
    double secondsRun = 0;  ///< Long frames at their full length.
};

}  // namespace engine
