#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The full path of a baked asset such as "data/recipes.json". Assets lie in `assets/` beside the program's `bin/`,
/// whatever the working folder.
std::string AssetPath(std::string_view relativePath);

}  // namespace engine
