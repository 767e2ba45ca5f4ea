#include "engine/application.h"

namespace engine {

std::string_view Application::Version() {
    return PROJECT_VERSION;
}

}  // namespace engine
