#pragma once

#include <string>
#include <string_view>

#include "engine/storage/result.h"

namespace engine {

/// AES-256 in CBC mode with PKCS#7 padding. The key has 32 bytes, the initialisation vector 16.
Result<std::string> EncryptAes(std::string_view plain, std::string_view key, std::string_view vector);
Result<std::string> DecryptAes(std::string_view cipher, std::string_view key, std::string_view vector);

}  // namespace engine
