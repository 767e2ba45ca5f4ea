#include "engine/storage/files.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/base/log.h"

namespace engine {
namespace {

constexpr std::string_view DEFAULT_APPLICATION = "sushi-bar";
constexpr mode_t FILE_MODE = 0644;
constexpr mode_t FOLDER_MODE = 0777;  // Less the user's mask.
constexpr std::string_view TEMPORARY_SUFFIX = ".tmp";
constexpr std::string_view DAMAGED_MARK = ".damaged-";
constexpr std::string_view PREVIOUS_SUFFIX = ".previous";

class OpenFile {
public:
    OpenFile(const std::string& path, int flags) : descriptor(open(path.c_str(), flags | O_CLOEXEC, FILE_MODE)) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (IsOpen()) close(descriptor);
    }

    bool IsOpen() const { return descriptor >= 0; }
    int Descriptor() const { return descriptor; }

private:
    int descriptor;
};

Failure LastSystemError(const std::string& path) {
    return {path + ": " + std::generic_category().message(errno), errno};
}

Status WriteToDisk(const std::string& path, std::string_view content) {
    const OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
    if (!file.IsOpen()) return LastSystemError(path);
    while (!content.empty()) {
        const ssize_t written = write(file.Descriptor(), content.data(), content.size());
        if (written < 0 && errno != EINTR) return LastSystemError(path);
        if (written > 0) content.remove_prefix(static_cast<std::size_t>(written));
    }
    if (fsync(file.Descriptor()) != 0) return LastSystemError(path);
    return {};
}

/// Makes a rename outlast a power cut. Some file systems cannot, and the file is whole either way.
void FlushFolder(const std::string& path) {
    const OpenFile folder(path, O_RDONLY | O_DIRECTORY);
    if (folder.IsOpen()) fsync(folder.Descriptor());
}

std::string TemporaryPath(const std::string& path, pid_t writer) {
    return path + '.' + std::to_string(writer) + std::string(TEMPORARY_SUFFIX);
}

/// The process that wrote a temporary file, from its name `<file>.<process id>.tmp`.
std::optional<pid_t> TemporaryFileWriter(std::string_view name) {
    if (!name.ends_with(TEMPORARY_SUFFIX)) return std::nullopt;
    name.remove_suffix(TEMPORARY_SUFFIX.size());
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == name.size()) return std::nullopt;
    pid_t writer = 0;
    for (const char digit : name.substr(dot + 1)) {
        if (digit < '0' || digit > '9' || writer > 100'000'000) return std::nullopt;
        writer = writer * 10 + (digit - '0');
    }
    return writer;
}

bool IsRunning(pid_t process) {
    return process > 0 && (kill(process, 0) == 0 || errno == EPERM);
}

std::string LocalTimeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::array<char, 32> stamp{};
    std::strftime(stamp.data(), stamp.size(), "%Y%m%d-%H%M%S", &local);
    return stamp.data();
}

std::string& CurrentDataFolder() {
    static std::string folder = DefaultDataFolder(DEFAULT_APPLICATION);
    return folder;
}

struct FolderLock {
    std::string folder;         ///< As the system resolves it, links and `..` and all.
    int folderDescriptor = -1;  ///< Of the folder itself, while this program holds it.
    int fileDescriptor = -1;    ///< Of its lock file, while this program holds it.
    FolderClaim claim = FolderClaim::Unusable;
    bool inUse = false;  ///< Another program held it when this one asked.
};

FolderLock& CurrentLock() {
    static FolderLock lock;
    return lock;
}

/// Not normalized by its text: after a symbolic link, `..` leads to the parent of where the link points.
std::string AbsolutePath(const std::string& path) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    std::string normal = error ? path : absolute.native();
    while (normal.size() > 1 && normal.ends_with('/')) normal.pop_back();
    return normal;
}

/// The path with every symbolic link and `..` of its existing part resolved, as the system resolves it.
std::string RealPath(const std::string& path) {
    std::error_code error;
    const std::filesystem::path real = std::filesystem::weakly_canonical(AbsolutePath(path), error);
    return error ? AbsolutePath(path) : real.native();
}

bool LiesInFolderInUse(const std::string& path) {
    const FolderLock& lock = CurrentLock();
    if (!lock.inUse) return false;
    const std::string real = RealPath(path);
    return real == lock.folder || real.starts_with(lock.folder + '/');
}

/// What lies in a folder that another running program holds is not this one's to change.
std::optional<Failure> RefusalInFolderInUse(const std::string& path) {
    if (!LiesInFolderInUse(path)) return std::nullopt;
    return Failure{path + ": another running copy of the game uses this folder", EBUSY};
}

/// The lock file, made if need be, when it is a plain file: never what a link in its place names, nor a pipe, which
/// would hang the open. Not inherited by the programs that this one starts, such as a browser, which could outlive it.
int OpenLockFile(const std::string& path) {
    constexpr int FLAGS = O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
    int descriptor = open(path.c_str(), FLAGS | O_CREAT, FILE_MODE);
    // A folder that cannot be written may still hold the lock file of an earlier run.
    if (descriptor < 0) descriptor = open(path.c_str(), FLAGS);
    struct stat info {};
    if (descriptor >= 0 && (fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode))) {
        close(descriptor);
        return -1;
    }
    return descriptor;
}

enum class Locking { Locked, HeldElsewhere, Impossible };

Locking LockExclusively(int descriptor) {
    if (descriptor < 0) return Locking::Impossible;
    int locked = 0;
    do {
        locked = flock(descriptor, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked == 0) return Locking::Locked;
    return errno == EWOULDBLOCK ? Locking::HeldElsewhere : Locking::Impossible;
}

FolderClaim TakeFolderLock(FolderLock& lock) {
    if (!MakeFolders(DataFolder())) return FolderClaim::Unusable;
    lock.folder = RealPath(DataFolder());
    // The folder itself, which no link, pipe or deleted file in the lock file's place gets around; and its lock file,
    // which is all that earlier versions of the game lock.
    lock.folderDescriptor = open(lock.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const Locking folder = LockExclusively(lock.folderDescriptor);
    if (folder == Locking::HeldElsewhere) return FolderClaim::InUse;
    lock.fileDescriptor = OpenLockFile(lock.folder + '/' + std::string(LOCK_FILE));
    const Locking file = LockExclusively(lock.fileDescriptor);
    if (file == Locking::HeldElsewhere) return FolderClaim::InUse;
    return folder == Locking::Locked || file == Locking::Locked ? FolderClaim::Held : FolderClaim::Unlockable;
}

void CloseLockDescriptors(FolderLock& lock) {
    for (int* descriptor : {&lock.folderDescriptor, &lock.fileDescriptor}) {
        if (*descriptor >= 0) close(*descriptor);
        *descriptor = -1;
    }
}

/// Where a write of the path lands: a link in its place is followed, so that a file that the player keeps elsewhere,
/// such as in a synced folder, goes on being saved there.
std::string WrittenPath(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_symlink(path, error)) return path;
    const std::filesystem::path target = std::filesystem::weakly_canonical(AbsolutePath(path), error);
    return error ? path : target.native();
}

std::string FolderOf(const std::string& path) {
    return std::filesystem::path(AbsolutePath(path)).parent_path();
}

/// `CopyFileWhole`, leaving the flush of the folder that the copy's name lies in to the caller when it does not.
Status CopyWhole(const std::string& from, const std::string& to, bool flushesFolder) {
    if (auto refusal = RefusalInFolderInUse(to)) return *refusal;
    const std::string target = WrittenPath(to);
    const std::string temporary = TemporaryPath(target, getpid());
    unlink(temporary.c_str());
    // A second name costs no room, and no file of ours is ever changed in place, only replaced. A link in the source's
    // place is followed, so that the copy holds the bytes and not the link.
    Status status;
    if (linkat(AT_FDCWD, from.c_str(), AT_FDCWD, temporary.c_str(), AT_SYMLINK_FOLLOW) != 0) {
        const Result<std::string> content = ReadFile(from);
        status = content ? WriteToDisk(temporary, *content) : Status(Failure{content.Error()});
    }
    if (status && rename(temporary.c_str(), target.c_str()) != 0) status = LastSystemError(to);
    // A rename between two names of one file does nothing, and leaves the temporary name.
    unlink(temporary.c_str());
    // Before any later rename in the folder, so that a power cut cannot keep that one and lose this.
    if (status && flushesFolder) FlushFolder(FolderOf(target));
    return status;
}

/// Writes the content beside the path and flushes it to disk, then does `beforeReplacing`, then puts it in the path's
/// place, unless that failed. Whenever the process dies or the disk fills up, the path holds its old content or the
/// new, whole.
Status WriteFileThen(const std::string& path, std::string_view content,
                     const std::function<Status()>& beforeReplacing) {
    if (auto refusal = RefusalInFolderInUse(path)) return *refusal;
    const std::string target = WrittenPath(path);
    const std::string folder = FolderOf(target);
    if (Status made = MakeFolders(folder); !made) return made;

    // The process id keeps two running games out of each other's half-written file.
    const std::string temporary = TemporaryPath(target, getpid());
    Status status = WriteToDisk(temporary, content);
    if (status) status = beforeReplacing();
    if (status && rename(temporary.c_str(), target.c_str()) != 0) status = LastSystemError(path);
    if (status) {
        FlushFolder(folder);
    } else {
        unlink(temporary.c_str());
    }
    return status;
}

}  // namespace

const std::string& DataFolder() {
    return CurrentDataFolder();
}

std::string DataPath(std::string_view fileName) {
    return DataFolder() + '/' + std::string(fileName);
}

void SetDataFolder(std::string folder) {
    CurrentDataFolder() = std::move(folder);
}

std::string DefaultDataFolder(std::string_view applicationName) {
    const std::string leaf = '/' + std::string(applicationName);
    // The XDG rules count a relative path as unset.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && dataHome[0] == '/') return dataHome + leaf;
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.local/share" + leaf;
}

FolderClaim ClaimDataFolder() {
    ReleaseDataFolder();
    FolderLock& lock = CurrentLock();
    lock.folder = RealPath(DataFolder());
    lock.claim = TakeFolderLock(lock);
    lock.inUse = lock.claim == FolderClaim::InUse;
    if (lock.claim != FolderClaim::Held) CloseLockDescriptors(lock);
    return lock.claim;
}

void ReleaseDataFolder() {
    FolderLock& lock = CurrentLock();
    CloseLockDescriptors(lock);
    lock = {};
}

bool IsDataFolderInUse() {
    return CurrentLock().inUse;
}

FolderClaim DataFolderClaim() {
    return CurrentLock().claim;
}

Status MakeFolders(const std::string& folder) {
    const std::filesystem::path target = AbsolutePath(folder);
    std::error_code error;
    if (std::filesystem::is_directory(target, error)) return {};
    std::filesystem::path made;
    for (const std::filesystem::path& part : target) {
        made /= part;
        if (part.empty() || made == made.root_path()) continue;
        if (mkdir(made.c_str(), FOLDER_MODE) == 0) {
            FlushFolder(made.parent_path());
        } else if (errno != EEXIST) {
            return LastSystemError(made);
        }
    }
    if (!std::filesystem::is_directory(target, error)) return Failure{target.native() + ": not a folder", ENOTDIR};
    return {};
}

bool FileExists(const std::string& path) {
    return access(path.c_str(), F_OK) == 0;
}

Result<std::string> ReadFile(const std::string& path, std::size_t maxBytes) {
    // Without O_NONBLOCK, a pipe in the file's place would hang the game in open().
    const OpenFile file(path, O_RDONLY | O_NONBLOCK);
    struct stat info {};
    if (!file.IsOpen() || fstat(file.Descriptor(), &info) != 0) return LastSystemError(path);
    if (!S_ISREG(info.st_mode)) return Failure{path + ": not a regular file"};

    std::string content;
    std::array<char, 1 << 16> chunk;
    while (content.size() <= maxBytes) {
        const ssize_t count = read(file.Descriptor(), chunk.data(), chunk.size());
        if (count == 0) return content;
        if (count < 0 && errno != EINTR) return LastSystemError(path);
        if (count > 0) content.append(chunk.data(), static_cast<std::size_t>(count));
    }
    return Failure{path + ": larger than " + std::to_string(maxBytes) + " bytes"};
}

Status WriteFile(const std::string& path, std::string_view content) {
    return WriteFileThen(path, content, [] { return Status(); });
}

Status DeleteFile(const std::string& path) {
    if (auto refusal = RefusalInFolderInUse(path)) return *refusal;
    if (unlink(path.c_str()) != 0 && errno != ENOENT) return LastSystemError(path);
    return {};
}

Status TryWritingIn(const std::string& folder) {
    if (auto refusal = RefusalInFolderInUse(folder)) return *refusal;
    // Named as a temporary file, which the next start deletes if this one dies first.
    const std::string probe = TemporaryPath(folder + "/.probe", getpid());
    Status written = WriteToDisk(probe, "");
    unlink(probe.c_str());
    return written;
}

std::string PreviousVersionPath(const std::string& path) {
    return path + std::string(PREVIOUS_SUFFIX);
}

Status WriteFileKeepingPrevious(const std::string& path, std::string_view content, const KeptVersion& kept) {
    const std::string& current = kept.from.empty() ? path : kept.from;
    const std::string previous = kept.as.empty() ? PreviousVersionPath(path) : kept.as;
    return WriteFileThen(path, content, [&] {
        if (!FileExists(current)) return Status();
        if (kept.readsWhole ? !kept.readsWhole(current) : !ReadFile(current)) {
            Log::Warning("[Storage] {0} does not read as a save, so {1} stays as it was", current, previous);
            return Status();
        }
        // Without it the save before would fall two saves behind the new content, as where a disk without second
        // names has no room for the copy: the save fails instead, and leaves both as they were. Beside the file, it is
        // flushed with the new content's name: if a power cut keeps only that, the save before is an older one, whole
        // as every save is, so one wait for the disk does for both.
        const bool isBeside = FolderOf(WrittenPath(previous)) == FolderOf(WrittenPath(path));
        return CopyWhole(current, previous, !isBeside);
    });
}

Status CopyFileWhole(const std::string& from, const std::string& to) {
    return CopyWhole(from, to, true);
}

std::string DamagedFilePath(const std::string& path) {
    const std::string stem = path + std::string(DAMAGED_MARK) + LocalTimeStamp();
    std::string aside = stem;
    for (int copy = 2; FileExists(aside); ++copy) aside = stem + '-' + std::to_string(copy);
    return aside;
}

Result<std::string> MoveDamagedFileAside(const std::string& path) {
    if (auto refusal = RefusalInFolderInUse(path)) return *refusal;
    const std::string aside = DamagedFilePath(path);
    if (rename(path.c_str(), aside.c_str()) != 0) return LastSystemError(path);
    FlushFolder(std::filesystem::path(aside).parent_path());
    return aside;
}

int RemoveStaleTemporaryFiles(const std::string& folder) {
    if (LiesInFolderInUse(folder)) return 0;
    std::error_code error;
    std::filesystem::directory_iterator entry(folder, error);
    int removed = 0;
    for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        const std::optional<pid_t> writer = TemporaryFileWriter(entry->path().filename().native());
        if (!writer || (*writer != getpid() && IsRunning(*writer))) continue;
        if (entry->is_regular_file(error) && unlink(entry->path().c_str()) == 0) ++removed;
    }
    return removed;
}

}  // namespace engine
