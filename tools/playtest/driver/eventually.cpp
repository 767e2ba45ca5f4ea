#include "driver/eventually.h"

#include <thread>

namespace playtest {

bool Eventually(const std::function<bool()>& step) {
    // In real time, whatever clock the engine is on.
    const auto giveUp = std::chrono::steady_clock::now() + LONGEST_WAIT;
    while (!step()) {
        if (std::chrono::steady_clock::now() > giveUp) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace playtest
