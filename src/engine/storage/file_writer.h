#pragma once

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/service.h"
#include "engine/storage/files.h"

namespace engine {

/// Writes the player's files on a thread of its own, so that no frame waits for the disk: each by the steps of
/// `WriteFileKeepingPrevious`, so that whenever the process dies or the disk fills up, the file holds its old content
/// or the new, whole. Of the content given for a path while a write of it waits or runs, only the newest is written
/// next. How a write went is handed to the main thread when the next frame begins, or when a caller there waits for it.
/// The engine writes what waits, whole, when the program ends.
class FileWriter : public Service<FileWriter> {
public:
    /// Runs on the main thread, with how the write went.
    using Done = std::function<void(const Status&)>;

    FileWriter();
    /// Writes what waits, then stops. `Done`s that are left are not called.
    ~FileWriter();

    /// Writes the content in the path's place, keeping what it held as `kept` tells. Content that waits for the path
    /// is dropped, with its `done`: this content is its write. `kept.readsWhole` runs on the writer's thread.
    static void Write(std::string path, std::string content, KeptVersion kept, Done done = {});
    /// Waits until nothing for the path waits or is being written, and hands over how the writes went: for a read of
    /// the path, or a write of it that must not be overtaken.
    static void Finish(const std::string& path);
    /// The same for every path.
    static void FinishAll();
    /// Whether the path has content waiting or being written.
    static bool IsPending(const std::string& path);

    /// Hands how the writes that ended went to their `Done`s, on this thread. The engine calls it as each frame begins.
    void HandOver();
    /// Blocks until no write waits or runs, without handing anything over: for tests, which step a frame after it.
    void WaitUntilIdle();

private:
    struct Job {
        std::string content;
        KeptVersion kept;
        Done done;
    };
    struct Ended {
        Status status;
        Done done;
    };

    void Work(std::stop_token stop);
    bool IsIdle() const;

    mutable std::mutex mutex;
    std::condition_variable_any changed;
    std::map<std::string, Job> waiting;  ///< By path.
    std::string writing;                 ///< The path being written, if any.
    std::vector<Ended> ended;
    std::jthread worker;  ///< Last, so that it stops before the rest goes.
};

}  // namespace engine
