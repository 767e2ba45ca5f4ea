#pragma once

#include <string>
#include <string_view>

#include "engine/storage/result.h"

namespace game {

/// One of the player's files: a real file, or on mini-game platforms the storage entry of the same name.
class StoredFile {
public:
    /// Each write of a file that keeps its previous version first makes what it held that version.
    explicit StoredFile(std::string filePath, bool keepsPrevious = false);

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
    /// Keeps a file that could not be loaded out of the way of the next write, under a name that says so. Yields
    /// where it went.
    engine::Result<std::string> MoveAside() const;
    /// The file's content from before its latest write, `<name>.previous`. See `engine::WriteFileKeepingPrevious`.
    StoredFile Previous() const;
    /// Makes another file a copy of this one in one step.
    engine::Status CopyTo(const StoredFile& destination) const;

private:
    /// Where there is no file system, the previous version is kept before the entry is written.
    void KeepPreviousEntry() const;

    std::string path;
    std::string name;
    bool keepsPrevious;
};

}  // namespace game
