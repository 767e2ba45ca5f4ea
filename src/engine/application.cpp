/*
 * Drains the end-of-frame queue batch by batch until no task has added another.
 */
#include "engine/application.h"

#include <utility>

namespace engine {

std::string_view Application::Version() {
    return PROJECT_VERSION;
}

void Application::RunEndOfFrameTasks() {
    while (!endOfFrameTasks.empty()) {
        // The exchange empties the queue first, so a task may add more without disturbing this
        // loop.
        for (const std::function<void()>& task : std::exchange(endOfFrameTasks, {})) task();
    }
}

}  // namespace engine
