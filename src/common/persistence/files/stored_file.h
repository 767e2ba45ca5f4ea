#pragma once

#include <string>
#include <string_view>

#include "engine/storage/result.h"

namespace game {

/// One of the player's files: a real file, or on mini-game platforms the storage entry of the same name.
class StoredFile {
public:
    explicit StoredFile(std::string filePath);

    const std::string& Name() const { return name; }
    /// The path, or the bare name where there is no file system.
    const std::string& Location() const;
    bool Exists() const;

    engine::Result<std::string> ReadText() const;
    engine::Result<std::string> ReadBytes() const;
    engine::Status WriteText(std::string_view text) const;
    /// A real file ends in a line feed; a storage entry does not.
    engine::Status WriteLine(const std::string& text) const;
    engine::Status WriteBytes(std::string_view bytes) const;
    engine::Status Delete() const;
    /// Moves a file that could not be read out of the way of the next write (see `engine::MoveDamagedFileAside`).
    /// A storage entry stays where it is. Yields the new path.
    engine::Result<std::string> MoveAside() const;

private:
    std::string path;
    std::string name;
};

}  // namespace game
