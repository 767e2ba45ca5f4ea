/*
 * Forks a child that tries to take a folder's lock file and reports the outcome as one byte
 * through a pipe, then sleeps until killed. The constructor returns only once that outcome is
 * known.
 */
#include "support/other_copy.h"

#include <csignal>
#include <filesystem>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/storage/files.h"

namespace engine {

OtherCopy::OtherCopy(const std::string& folder) {
    // Built before the fork, as the child must not allocate memory.
    const std::string lockFile = folder + "/.lock";
    int ready[2];
    if (pipe(ready) != 0) return;
    process = fork();
    if (process == 0) {
        // Only what is safe between a fork and an exec of a process with threads.
        const int file = open(lockFile.c_str(), O_RDONLY | O_CREAT, 0644);
        const char held = file >= 0 && flock(file, LOCK_EX | LOCK_NB) == 0 ? 'y' : 'n';
        if (write(ready[1], &held, 1) != 1) _exit(1);
        for (;;) pause();
    }
    // With this end still open, the read below would never see the pipe close if the child died
    // without writing.
    close(ready[1]);
    char held = 'n';
    if (process > 0 && read(ready[0], &held, 1) != 1) held = 'n';
    close(ready[0]);
    holds = held == 'y';
}

void OtherCopy::Kill() {
    if (process <= 0) return;
    kill(process, SIGKILL);
    waitpid(process, nullptr, 0);
    // Makes a second call, such as the destructor's, do nothing.
    process = -1;
}

std::map<std::string, std::string> FolderContent(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const Result<std::string> content = ReadFile(entry.path());
        files[entry.path().filename()] = content ? *content : "(" + content.Error() + ")";
    }
    return files;
}

}  // namespace engine
