#include "engine/storage/files.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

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
    std::string folder;   ///< Absolute, as claimed.
    int descriptor = -1;  ///< Of the lock file, while this program holds it.
    bool inUse = false;   ///< Another program held it when this one asked.
};

FolderLock& CurrentLock() {
    static FolderLock lock;
    return lock;
}

std::string AbsolutePath(const std::string& path) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    std::string normal = (error ? std::filesystem::path(path) : absolute).lexically_normal().native();
    if (normal.size() > 1 && normal.ends_with('/')) normal.pop_back();
    return normal;
}

bool LiesInFolderInUse(const std::string& path) {
    const FolderLock& lock = CurrentLock();
    if (!lock.inUse) return false;
    const std::string absolute = AbsolutePath(path);
    return absolute == lock.folder || absolute.starts_with(lock.folder + '/');
}

/// What lies in a folder that another running program holds is not this one's to change.
std::optional<Failure> RefusalInFolderInUse(const std::string& path) {
    if (!LiesInFolderInUse(path)) return std::nullopt;
    return Failure{path + ": another running copy of the game uses this folder", EBUSY};
}

/// Not inherited by the programs that this one starts, such as a browser, which could outlive it.
int OpenLockFile(const std::string& path) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, FILE_MODE);
    // A folder that cannot be written may still hold the lock file of an earlier run.
    return descriptor >= 0 ? descriptor : open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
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
    lock.folder = AbsolutePath(DataFolder());
    if (!MakeFolders(lock.folder)) return FolderClaim::Unlockable;
    const int descriptor = OpenLockFile(lock.folder + '/' + std::string(LOCK_FILE));
    if (descriptor < 0) return FolderClaim::Unlockable;
    int locked = 0;
    do {
        locked = flock(descriptor, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked == 0) {
        lock.descriptor = descriptor;
        return FolderClaim::Held;
    }
    lock.inUse = errno == EWOULDBLOCK;
    close(descriptor);
    return lock.inUse ? FolderClaim::InUse : FolderClaim::Unlockable;
}

void ReleaseDataFolder() {
    FolderLock& lock = CurrentLock();
    if (lock.descriptor >= 0) close(lock.descriptor);
    lock = {};
}

bool IsDataFolderInUse() {
    return CurrentLock().inUse;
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
    if (auto refusal = RefusalInFolderInUse(path)) return *refusal;
    const std::string folder = std::filesystem::path(AbsolutePath(path)).parent_path();
    if (Status made = MakeFolders(folder); !made) return made;

    // The process id keeps two running games out of each other's half-written file.
    const std::string temporary = TemporaryPath(path, getpid());
    Status status = WriteToDisk(temporary, content);
    if (status && rename(temporary.c_str(), path.c_str()) != 0) status = LastSystemError(path);
    if (status) {
        FlushFolder(folder);
    } else {
        unlink(temporary.c_str());
    }
    return status;
}

Status DeleteFile(const std::string& path) {
    if (auto refusal = RefusalInFolderInUse(path)) return *refusal;
    if (unlink(path.c_str()) != 0 && errno != ENOENT) return LastSystemError(path);
    return {};
}

std::string PreviousVersionPath(const std::string& path) {
    return path + std::string(PREVIOUS_SUFFIX);
}

Status WriteFileKeepingPrevious(const std::string& path, std::string_view content) {
    // Without a previous version the file is still better saved than not.
    if (FileExists(path)) static_cast<void>(CopyFileWhole(path, PreviousVersionPath(path)));
    return WriteFile(path, content);
}

Status CopyFileWhole(const std::string& from, const std::string& to) {
    if (auto refusal = RefusalInFolderInUse(to)) return *refusal;
    const std::string temporary = TemporaryPath(to, getpid());
    unlink(temporary.c_str());
    // A second name costs no room, and no file of ours is ever changed in place, only replaced.
    Status status;
    if (link(from.c_str(), temporary.c_str()) != 0) {
        const Result<std::string> content = ReadFile(from);
        status = content ? WriteToDisk(temporary, *content) : Status(Failure{content.Error()});
    }
    if (status && rename(temporary.c_str(), to.c_str()) != 0) status = LastSystemError(to);
    if (status) {
        // Before any later rename in the folder, so that a power cut cannot keep that one and lose this.
        FlushFolder(std::filesystem::path(to).parent_path());
    } else {
        unlink(temporary.c_str());
    }
    return status;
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
