#pragma once

#include <map>
#include <string>

#include <sys/types.h>

namespace engine {

/// Another program on the same data folder, as a second copy of the game would be: it takes the folder's lock file,
/// which every version of the game locks, if it can, and holds it until it is killed.
class OtherCopy {
public:
    explicit OtherCopy(const std::string& folder);
    OtherCopy(const OtherCopy&) = delete;
    OtherCopy& operator=(const OtherCopy&) = delete;
    ~OtherCopy() { Kill(); }

    /// Whether it got the lock.
    bool Holds() const { return holds; }
    /// Ends it at once, as a crash would.
    void Kill();

private:
    pid_t process = -1;
    bool holds = false;
};

/// Each file of a folder by name, with its content, to see that nothing changed.
std::map<std::string, std::string> FolderContent(const std::string& folder);

}  // namespace engine
