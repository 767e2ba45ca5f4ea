#include "engine/base/assets.h"

#include <filesystem>

namespace engine {

std::string AssetPath(std::string_view relativePath) {
    // Worked out once, from the running program's own path: /games/bin/play leads to
    // /games/assets.
    static const std::filesystem::path root =
        std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
    return root / relativePath;
}

}  // namespace engine
