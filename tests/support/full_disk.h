#pragma once

#include <csignal>

#include <sys/resource.h>

namespace engine {

/// Until the end of the scope, no file of the process may grow beyond a few bytes, or beyond `room`, as on a full disk.
/// A second name for a file, which takes no room, can still be made.
class FullDisk {
public:
    explicit FullDisk(rlim_t room = 16) : handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &usual);
        const rlimit tight{room, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &usual);
        std::signal(SIGXFSZ, handler);
    }

private:
    rlimit usual{};
    void (*handler)(int);
};

}  // namespace engine
