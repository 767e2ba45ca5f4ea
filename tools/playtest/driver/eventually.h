#pragma once

#include <chrono>
#include <functional>

namespace playtest {

/// How long a test waits at the most for what another thread does, such as the texture loader's reading: long enough
/// never to matter on the busiest machine, so that only what happens decides the verdict, not how soon.
inline constexpr std::chrono::seconds LONGEST_WAIT{60};

/// Calls `step` until it returns true, a millisecond apart. Returns false if it still had not after `LONGEST_WAIT`.
[[nodiscard]] bool Eventually(const std::function<bool()>& step);

}  // namespace playtest
