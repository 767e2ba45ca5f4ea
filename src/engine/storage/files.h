#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "engine/storage/result.h"

namespace engine {

/// No file of ours comes near this size; a larger one is refused rather than loaded into memory.
inline constexpr std::size_t MAX_FILE_BYTES = 16 << 20;

/// The folder of the player's files, without a closing slash. It is created when the engine claims it, or by the first
/// write.
const std::string& DataFolder();
/// The path of a file in the data folder.
std::string DataPath(std::string_view fileName);
void SetDataFolder(std::string folder);
/// Where an application's files belong by the XDG rules: `$XDG_DATA_HOME/<name>`, else `~/.local/share/<name>`.
std::string DefaultDataFolder(std::string_view applicationName);

/// Where this program stands with the data folder, which two running games must not share.
enum class FolderClaim {
    Held,        ///< This program holds the folder until `ReleaseDataFolder`.
    InUse,       ///< Another running program holds it: nothing in it is written, deleted or renamed.
    Unlockable,  ///< The folder cannot be locked: writes are tried, and another copy of the game could write there too.
    Unusable,    ///< There is no folder, nor can it be made: writes are tried, and fail as usual.
};
/// Locks the data folder against other programs, made if need be, by an exclusive `flock` on the folder itself, as the
/// system resolves its path, and on its file `.lock`, made if need be, which earlier versions of the game locked. The
/// system drops the locks when the process ends in any way, so a crash never leaves the folder locked.
FolderClaim ClaimDataFolder();
/// Lets other programs take the folder. Its lock file stays.
void ReleaseDataFolder();
/// True while another running program holds the data folder that this one claimed.
bool IsDataFolderInUse();
/// What the latest `ClaimDataFolder` found; `Unusable` before the first and after `ReleaseDataFolder`.
FolderClaim DataFolderClaim();
/// The name of the data folder's lock file.
inline constexpr std::string_view LOCK_FILE = ".lock";

/// Creates a folder and those above it that are missing. Each new one is flushed into its parent, or a power cut could
/// take it away with all that was saved in it.
Status MakeFolders(const std::string& folder);
bool FileExists(const std::string& path);
/// The bytes of a regular file of at most `maxBytes`.
Result<std::string> ReadFile(const std::string& path, std::size_t maxBytes = MAX_FILE_BYTES);
/// Replaces a file, creating its folder if need be (by `MakeFolders`). Whenever the process dies or the disk fills up,
/// the path holds either its old content or the new, whole.
Status WriteFile(const std::string& path, std::string_view content);
/// Deleting a file that does not exist succeeds.
Status DeleteFile(const std::string& path);
/// Writes an empty file into a folder and deletes it, to learn before the first save whether saves can go there.
Status TryWritingIn(const std::string& folder);

/// Where `WriteFileKeepingPrevious` keeps a file's content from before its latest write: `<name>.previous`, beside it.
std::string PreviousVersionPath(const std::string& path);
/// What `WriteFileKeepingPrevious` keeps as the save before.
struct KeptVersion {
    /// Whether the file at a path holds a save that the game can read back. Only such a file replaces the save before;
    /// without a test, any file that can be read does.
    std::function<bool(const std::string& path)> readsWhole;
    /// The file whose content is kept, when it is not the one written, as for a store that lies under either of two
    /// names.
    std::string from;
    /// Where it is kept, when not at `PreviousVersionPath` of the file written.
    std::string as;
};
/// `WriteFile`, keeping what the path held as its previous version. That happens only once the new content is safely
/// on disk, and only if what the path held reads whole; so a full disk, or a damaged file, never costs the save before.
/// Where the previous version cannot be kept, as on a disk without second names that has no room for a copy, the write
/// fails and the path keeps what it held.
/// Whenever the process dies, one of the two newest saves is whole: the path holds its old content or the new, and the
/// previous version the content before either, or the old content too.
Status WriteFileKeepingPrevious(const std::string& path, std::string_view content, const KeptVersion& kept = {});
/// Makes `to` a copy of `from` in one step: until it is done, `to` keeps what it held.
Status CopyFileWhole(const std::string& from, const std::string& to);

/// Moves a file that could not be loaded out of the way of the next save, so that the player's data survives for a
/// second look. It stays in its folder as `<name>.damaged-<yyyymmdd-hhmmss>` in local time, with `-2`, `-3`... after
/// the time when that name is taken. Yields the new path.
Result<std::string> MoveDamagedFileAside(const std::string& path);
/// The name that `MoveDamagedFileAside` would give the file now, for keeping a copy of it.
std::string DamagedFilePath(const std::string& path);
/// Deletes the temporary files that `WriteFile` left in a folder when a process died in mid-write: those of processes
/// no longer running, and this one's, so it must run before this process writes there. Yields how many went.
int RemoveStaleTemporaryFiles(const std::string& folder);

}  // namespace engine
