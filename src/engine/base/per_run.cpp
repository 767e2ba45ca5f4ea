/*
 * Collects the reset callbacks of `PerRun` values and runs them in order of registration, keeping
 * them for later runs.
 */
#include "engine/base/per_run.h"

#include <vector>

namespace engine::detail {
namespace {

// Built on first use, so static `PerRun` objects can register whatever their order of
// initialization.
std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}

}  // namespace

void ResetAtEndOfRun(std::function<void()> reset) {
    Resets().push_back(std::move(reset));
}

void ResetPerRunValues() {
    for (const auto& reset : Resets()) reset();
}

}  // namespace engine::detail
