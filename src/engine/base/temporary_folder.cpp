/*
 * Creates a uniquely named folder in the system's temporary directory on construction and deletes
 * its whole tree on destruction.
 */
#include "engine/base/temporary_folder.h"

#include <cstdlib>
#include <filesystem>

#include "engine/base/startup_error.h"

namespace engine {

TemporaryFolder::TemporaryFolder() : path(std::filesystem::temp_directory_path() / "sushi-bar-XXXXXX") {
    // mkdtemp replaces the X's inside path itself, so path names the real folder from here on.
    if (!mkdtemp(path.data())) throw StartupError(path + ": cannot make a temporary folder");
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path, ignored);
}

}  // namespace engine
