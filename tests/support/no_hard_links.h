#pragma once

#include <cstddef>

#include "support/full_disk.h"

namespace engine {

/// Until the end of the scope, the process's file system makes no second name for a file, as a FAT or network file
/// system does: `link` and `linkat` fail with the given error (`EPERM`, or `EXDEV` across file systems).
class NoHardLinks {
public:
    explicit NoHardLinks(int error);
    NoHardLinks(const NoHardLinks&) = delete;
    NoHardLinks& operator=(const NoHardLinks&) = delete;
    ~NoHardLinks();

    /// How many second names were asked for, and refused, since the scope began.
    static int Refused();
};

/// A disk without hard links that has room for about `bytes` more in one file: a new save fits, a copy of a larger
/// old one does not.
class NearlyFullDiskWithoutHardLinks {
public:
    NearlyFullDiskWithoutHardLinks(int error, std::size_t bytes) : links(error), full(bytes) {}

private:
    NoHardLinks links;
    FullDisk full;
};

}  // namespace engine
