/*
 * Queues file contents by path and writes them one at a time on a worker thread. A path moves from
 * `waiting` to `writing`, and its outcome to `ended`, all under one mutex; `changed` wakes both
 * the worker and those who wait for it. `HandOver` then runs the callbacks on its caller's thread.
 */
#include "engine/storage/file_writer.h"

#include <utility>

namespace engine {

FileWriter::FileWriter() : worker([this](std::stop_token stop) { Work(stop); }) {}

FileWriter::~FileWriter() {
    worker.request_stop();
    changed.notify_all();
    worker.join();
}

void FileWriter::Write(std::string path, std::string content, KeptVersion kept, Done done) {
    FileWriter& writer = Get();
    const std::scoped_lock lock(writer.mutex);
    writer.waiting.insert_or_assign(std::move(path), Job{std::move(content), std::move(kept), std::move(done)});
    writer.changed.notify_all();
}

void FileWriter::Finish(const std::string& path) {
    if (!Exists()) return;
    FileWriter& writer = Get();
    {
        std::unique_lock lock(writer.mutex);
        // Both must be checked: new content for a path can wait while older content for it is
        // being written.
        writer.changed.wait(lock, [&] { return !writer.waiting.contains(path) && writer.writing != path; });
    }
    writer.HandOver();
}

void FileWriter::FinishAll() {
    if (!Exists()) return;
    Get().WaitUntilIdle();
    Get().HandOver();
}

bool FileWriter::IsPending(const std::string& path) {
    if (!Exists()) return false;
    FileWriter& writer = Get();
    const std::scoped_lock lock(writer.mutex);
    return writer.waiting.contains(path) || writer.writing == path;
}

void FileWriter::HandOver() {
    std::vector<Ended> handed;
    {
        const std::scoped_lock lock(mutex);
        // Taken out under the lock but called after it is released, so that a callback may itself
        // call `Write` without a deadlock.
        handed = std::exchange(ended, {});
    }
    for (const Ended& write : handed) {
        if (write.done) write.done(write.status);
    }
}

void FileWriter::WaitUntilIdle() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return IsIdle(); });
}

bool FileWriter::IsIdle() const {
    return waiting.empty() && writing.empty();
}

void FileWriter::Work(std::stop_token stop) {
    std::unique_lock lock(mutex);
    while (true) {
        // Once told to stop, what waits is still written.
        changed.wait(lock, stop, [this] { return !waiting.empty(); });
        if (waiting.empty()) return;
        auto next = waiting.begin();
        const std::string path = next->first;
        Job job = std::move(next->second);
        waiting.erase(next);
        // Set under the same lock that took the job from `waiting`, so `IsPending` and `Finish`
        // see no gap between the two.
        writing = path;
        lock.unlock();
        Status status = WriteFileKeepingPrevious(path, job.content, job.kept);
        lock.lock();
        writing.clear();
        // Stored before the lock is released, so that a caller woken in `Finish` finds the outcome
        // ready to hand over.
        ended.push_back({std::move(status), std::move(job.done)});
        changed.notify_all();
    }
}

}  // namespace engine
