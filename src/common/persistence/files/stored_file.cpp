/*
 * Gives one interface to a player's file, whether it is a real file or a storage entry;
 * `UseStorage` is asked in each operation, not once at construction. Real files go by `path` and
 * entries by `name`. A plain write replaces the content, while a keeping write first checks that
 * the present content reads whole and then saves it as the previous version. Background writes go
 * through the engine's writer, and `FinishWriting` waits for them.
 */
#include "common/persistence/files/stored_file.h"

#include <filesystem>

#include "common/persistence/files/mini_game_storage.h"
#include "engine/base/format.h"
#include "engine/storage/files.h"

namespace game {

using engine::Result;
using engine::Status;

// The name is what follows the last slash: "saves/a.json" gives "a.json". Without a slash, `npos`
// plus 1 wraps to 0 and the whole path is the name. It is cut from the member `path`, which must
// stay declared before `name`.
StoredFile::StoredFile(std::string filePath, bool keepsPrevious, WholeTest readsWhole)
    : path(std::move(filePath)),
      name(path.substr(path.rfind('/') + 1)),
      keepsPrevious(keepsPrevious),
      readsWhole(std::move(readsWhole)) {}

const std::string& StoredFile::Location() const {
    return MiniGameStorage::UseStorage() ? name : path;
}

bool StoredFile::Exists() const {
    return MiniGameStorage::UseStorage() ? MiniGameStorage::HasFile(name) : engine::FileExists(path);
}

bool StoredFile::IsLink() const {
    // Taking the error code keeps `is_symlink` from throwing; a path that cannot be examined
    // counts as no link.
    std::error_code error;
    return !MiniGameStorage::UseStorage() && std::filesystem::is_symlink(path, error);
}

Result<std::string> StoredFile::ReadText() const {
    return MiniGameStorage::UseStorage() ? MiniGameStorage::ReadText(name) : engine::ReadFile(path);
}

Result<std::string> StoredFile::ReadBytes() const {
    return MiniGameStorage::UseStorage() ? MiniGameStorage::ReadBytes(name) : engine::ReadFile(path);
}

Status StoredFile::WriteText(std::string_view text) const {
    return keepsPrevious ? WriteKeeping(text, false, *this, Previous()) : Write(text, false);
}

Status StoredFile::WriteLine(const std::string& text) const {
    return WriteText(MiniGameStorage::UseStorage() ? text : text + '\n');
}

Status StoredFile::WriteBytes(std::string_view bytes) const {
    return keepsPrevious ? WriteKeeping(bytes, true, *this, Previous()) : Write(bytes, true);
}

Status StoredFile::Write(std::string_view content, bool asBytes) const {
    if (!MiniGameStorage::UseStorage()) return engine::WriteFile(path, content);
    return asBytes ? MiniGameStorage::WriteBytes(name, content) : MiniGameStorage::WriteText(name, content);
}

// The test ignores the path it is handed and asks `current`, so the owner's own test decides
// whether the old content is worth keeping.
engine::KeptVersion StoredFile::Keeping(const StoredFile& current, const StoredFile& previous) {
    // By value, as the test may run on the writer's thread after the caller is gone.
    return {.readsWhole = [current](const std::string&) { return current.ReadsWhole(); },
            .from = current.path,
            .as = previous.path};
}

Status StoredFile::WriteKeeping(std::string_view content, bool asBytes, const StoredFile& current,
                                const StoredFile& previous) const {
    if (!MiniGameStorage::UseStorage())
        return engine::WriteFileKeepingPrevious(path, content, Keeping(current, previous));
    // Entries are written one at a time, so the save before goes first; a store that cannot write the new entry after
    // it still holds the newest save.
    if (current.ReadsWhole()) static_cast<void>(current.CopyTo(previous));
    return Write(content, asBytes);
}

void StoredFile::WriteKeepingInBackground(std::string content, const StoredFile& current, const StoredFile& previous,
                                          engine::FileWriter::Done done) const {
    // This does not look at `UseStorage`, so it must not be called for a storage entry.
    engine::FileWriter::Write(path, std::move(content), Keeping(current, previous), std::move(done));
}

void StoredFile::FinishWriting() const {
    // Entries are written within the call itself, which leaves nothing to wait for.
    if (!MiniGameStorage::UseStorage()) engine::FileWriter::Finish(path);
}

bool StoredFile::ReadsWhole() const {
    if (!Exists()) return false;
    // Without a test of its own, a real file passes if it can be read, and an entry passes by
    // existing, since its read reports no failure.
    return readsWhole ? readsWhole(*this) : static_cast<bool>(ReadBytes());
}

Status StoredFile::Delete() const {
    return MiniGameStorage::UseStorage() ? MiniGameStorage::DeleteFile(name) : engine::DeleteFile(path);
}

Result<std::string> StoredFile::MoveAside() const {
    if (!MiniGameStorage::UseStorage()) return engine::MoveDamagedFileAside(path);
    std::string aside = name + ".damaged";
    // For "a.json" the names tried are "a.json.damaged", "a.json.damaged-2", "a.json.damaged-3"
    // and so on, up to the first free one, so earlier damaged copies survive.
    for (int copy = 2; MiniGameStorage::HasFile(aside); ++copy) aside = engine::Format("{0}.damaged-{1}", name, copy);
    // Copied as raw text, because bytes that no longer decode would be lost by `ReadBytes`. The
    // original is deleted only after the copy is written; a failed copy leaves it in place.
    if (const Status kept = MiniGameStorage::WriteText(aside, MiniGameStorage::ReadText(name)); !kept) {
        return engine::Failure{kept.Error()};
    }
    if (const Status deleted = Delete(); !deleted) return engine::Failure{deleted.Error()};
    return aside;
}

StoredFile StoredFile::Previous() const {
    // Built with the defaults, so it has no test and keeps no previous version itself; writing to
    // it starts no chain of older copies.
    return StoredFile(engine::PreviousVersionPath(path));
}

Status StoredFile::CopyTo(const StoredFile& destination) const {
    if (!MiniGameStorage::UseStorage()) return engine::CopyFileWhole(path, destination.path);
    if (!Exists()) return engine::Failure{name + ": no such entry"};
    // An entry holds text either way, so its copy needs no decoding.
    return MiniGameStorage::WriteText(destination.name, MiniGameStorage::ReadText(name));
}

}  // namespace game
