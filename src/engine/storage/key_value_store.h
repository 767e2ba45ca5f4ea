#pragma once

#include <string>
#include <string_view>

#include "engine/storage/result.h"

namespace engine {

/// Small values that outlast the run, kept in the data folder apart from the game's own files. Every call goes to the
/// disk, so nothing is ever left to flush; it is not for values read every frame.
class KeyValueStore {
public:
    KeyValueStore() = delete;

    static bool HasKey(std::string_view key);
    static std::string GetString(std::string_view key, std::string fallback = {});
    static int GetInt(std::string_view key, int fallback = 0);

    static Status SetString(std::string_view key, std::string value);
    static Status SetInt(std::string_view key, int value);
    static Status DeleteKey(std::string_view key);
    /// Keys that begin with `keptPrefix`, if there is one, stay.
    static Status DeleteAll(std::string_view keptPrefix = {});
};

}  // namespace engine
