#pragma once

#include <chrono>

#include <benchmark/benchmark.h>

#include "driver/driver.h"

namespace bench {

double Milliseconds(const auto& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// Lets the running game go on untouched for a few seconds. Reports the mean and the 99th percentile of a frame's
/// simulation and draw list, its quads and draw calls, and the median drawn frame against the median of the same quads
/// handed straight to SDL.
void MeasureFrames(benchmark::State& state, playtest::Driver& driver);

}  // namespace bench
