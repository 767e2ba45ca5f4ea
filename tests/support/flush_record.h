#pragma once

#include <string>
#include <vector>

namespace engine {

/// Records the paths of the files and folders that this program flushes to disk while it lives: a file by the name
/// it has when flushed, which for a replaced file is its temporary name. A test that uses it sees every flush of the
/// program, for the program's own `fsync` passes through here.
class FlushRecord {
public:
    FlushRecord();
    FlushRecord(const FlushRecord&) = delete;
    FlushRecord& operator=(const FlushRecord&) = delete;
    ~FlushRecord();

    std::vector<std::string> Paths() const;
    /// Of the flushed files, those that stand for a write of the file at `path`: itself, or a temporary file of it.
    int WritesOf(const std::string& path) const;

private:
    std::vector<std::string> paths;
};

/// Until the end of the scope, or `Release`, a flush on any thread but the one that made it waits, as on a disk too
/// busy to answer; one on that thread, as a frame that waits for the disk, passes and is counted.
class HeldFlushes {
public:
    HeldFlushes();
    HeldFlushes(const HeldFlushes&) = delete;
    HeldFlushes& operator=(const HeldFlushes&) = delete;
    ~HeldFlushes();

    /// How many flushes the thread that made it has made since.
    int OnThisThread() const;
    /// Returns once a flush of another thread is held.
    void WaitUntilOneIsHeld() const;
    /// Lets every flush go, those held too.
    void Release();
};

}  // namespace engine
