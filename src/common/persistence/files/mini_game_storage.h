#pragma once

#include <string>
#include <string_view>

#include "engine/storage/result.h"

namespace game {

/// Stands in for files on mini-game platforms, which have no file system to write to: each file becomes one entry
/// of the engine's key-value store. Every operation takes a bare file name.
class MiniGameStorage {
public:
    static constexpr std::string_view StorageKeyPrefix = "MINIGAME_STORAGE::";

    MiniGameStorage() = delete;

    /// Off unless a host without a file system switches it on, before the first scene loads.
    static bool UseStorage();
    static void SetUseStorage(bool use);

    static bool HasFile(std::string_view fileName);
    /// Both reads give the empty text for a file never written.
    static std::string ReadText(std::string_view fileName);
    static std::string ReadBytes(std::string_view fileName);
    static engine::Status WriteText(std::string_view fileName, std::string_view content);
    static engine::Status WriteBytes(std::string_view fileName, std::string_view bytes);
    static engine::Status DeleteFile(std::string_view fileName);
};

}  // namespace game
