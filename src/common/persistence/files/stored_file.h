#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/storage/file_writer.h"
#include "engine/storage/result.h"

namespace game {

/// One of the player's files: a real file, or on mini-game platforms the storage entry of the same name.
class StoredFile {
public:
    /// Whether a file holds what its owner can read back.
    using WholeTest = std::function<bool(const StoredFile&)>;

    /// Each write of a file that keeps its previous version makes what it held that version, once the new content is
    /// safely written, and only if it reads whole: by `readsWhole`, or else if it can be read at all.
    explicit StoredFile(std::string filePath, bool keepsPrevious = false, WholeTest readsWhole = {});

    const std::string& Name() const { return name; }
    /// The path, or the bare name where there is no file system.
    const std::string& Location() const;
    bool Exists() const;
    /// Whether the file is a symbolic link, which a write follows and keeps. A storage entry never is.
    bool IsLink() const;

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
    /// Whether it exists and reads whole, by its own test.
    bool ReadsWhole() const;
    /// `WriteText`, or `WriteBytes`, keeping what `current` held as `previous` as a file that keeps its previous
    /// version does: for a store that lies under either of two names, and keeps one save before.
    engine::Status WriteKeeping(std::string_view content, bool asBytes, const StoredFile& current,
                                const StoredFile& previous) const;

    /// `WriteKeeping` of a real file on the engine's writer, so that no frame waits for the disk; `done` is told how it
    /// went, on the main thread, at the latest when the next frame begins. Content given again before it is written
    /// takes its place, with its `done`.
    void WriteKeepingInBackground(std::string content, const StoredFile& current, const StoredFile& previous,
                                  engine::FileWriter::Done done) const;
    /// Waits until no write of the file waits or runs on the engine's writer, and hands over how they went.
    void FinishWriting() const;

private:
    engine::Status Write(std::string_view content, bool asBytes) const;
    static engine::KeptVersion Keeping(const StoredFile& current, const StoredFile& previous);

    std::string path;
    std::string name;
    bool keepsPrevious;
    WholeTest readsWhole;
};

}  // namespace game
