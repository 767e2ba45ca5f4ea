#pragma once

#include <string>
#include <string_view>

#include "engine/storage/result.h"

namespace engine {

/// The standard alphabet, filled up with "=".
std::string EncodeBase64(std::string_view bytes);
Result<std::string> DecodeBase64(std::string_view text);

}  // namespace engine
