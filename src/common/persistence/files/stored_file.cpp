#include "common/persistence/files/stored_file.h"

#include "common/persistence/files/mini_game_storage.h"
#include "engine/base/format.h"
#include "engine/storage/files.h"

namespace game {

using engine::Result;
using engine::Status;

StoredFile::StoredFile(std::string filePath, bool keepsPrevious)
    : path(std::move(filePath)), name(path.substr(path.rfind('/') + 1)), keepsPrevious(keepsPrevious) {}

const std::string& StoredFile::Location() const {
    return MiniGameStorage::UseStorage() ? name : path;
}

bool StoredFile::Exists() const {
    return MiniGameStorage::UseStorage() ? MiniGameStorage::HasFile(name) : engine::FileExists(path);
}

Result<std::string> StoredFile::ReadText() const {
    return MiniGameStorage::UseStorage() ? MiniGameStorage::ReadText(name) : engine::ReadFile(path);
}

Result<std::string> StoredFile::ReadBytes() const {
    return MiniGameStorage::UseStorage() ? MiniGameStorage::ReadBytes(name) : engine::ReadFile(path);
}

Status StoredFile::WriteText(std::string_view text) const {
    if (!MiniGameStorage::UseStorage()) {
        return keepsPrevious ? engine::WriteFileKeepingPrevious(path, text) : engine::WriteFile(path, text);
    }
    KeepPreviousEntry();
    return MiniGameStorage::WriteText(name, text);
}

Status StoredFile::WriteLine(const std::string& text) const {
    return WriteText(MiniGameStorage::UseStorage() ? text : text + '\n');
}

Status StoredFile::WriteBytes(std::string_view bytes) const {
    if (!MiniGameStorage::UseStorage()) return WriteText(bytes);
    KeepPreviousEntry();
    return MiniGameStorage::WriteBytes(name, bytes);
}

Status StoredFile::Delete() const {
    return MiniGameStorage::UseStorage() ? MiniGameStorage::DeleteFile(name) : engine::DeleteFile(path);
}

Result<std::string> StoredFile::MoveAside() const {
    if (!MiniGameStorage::UseStorage()) return engine::MoveDamagedFileAside(path);
    std::string aside = name + ".damaged";
    for (int copy = 2; MiniGameStorage::HasFile(aside); ++copy) aside = engine::Format("{0}.damaged-{1}", name, copy);
    if (const Status kept = MiniGameStorage::WriteText(aside, MiniGameStorage::ReadText(name)); !kept) {
        return engine::Failure{kept.Error()};
    }
    if (const Status deleted = Delete(); !deleted) return engine::Failure{deleted.Error()};
    return aside;
}

StoredFile StoredFile::Previous() const {
    return StoredFile(engine::PreviousVersionPath(path));
}

Status StoredFile::CopyTo(const StoredFile& destination) const {
    if (!MiniGameStorage::UseStorage()) return engine::CopyFileWhole(path, destination.path);
    if (!Exists()) return engine::Failure{name + ": no such entry"};
    // An entry holds text either way, so its copy needs no decoding.
    return MiniGameStorage::WriteText(destination.name, MiniGameStorage::ReadText(name));
}

void StoredFile::KeepPreviousEntry() const {
    if (keepsPrevious && Exists()) static_cast<void>(CopyTo(Previous()));
}

}  // namespace game
