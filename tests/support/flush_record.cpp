/*
 * Takes the place of the C library's fsync for the test program, to note which paths are flushed
 * and to make flushes wait on demand. The record and the hold are reached through two global
 * pointers, null while no such object lives, and one mutex guards both along with what they point
 * to. One condition variable carries news both ways: that a flush is held, and that it may go.
 */
#include "support/flush_record.h"

#include <array>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>
#include <utility>

#include <dlfcn.h>
#include <unistd.h>

namespace {

std::mutex flushing;
std::vector<std::string>* flushedPaths = nullptr;

struct Hold {
    std::thread::id owner;
    bool released = false;
    int held = 0;    ///< Flushes of other threads waiting now.
    int owners = 0;  ///< Flushes of the owner's thread.
};
std::condition_variable holdChanged;
Hold* hold = nullptr;

}  // namespace

extern "C" int fsync(int descriptor) {
    // Looks up the next definition after this one, the C library's; calling fsync by name here
    // would recurse.
    static const auto flushFile = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
    {
        // The block ends before the real flush, so a slow disk does not keep other threads from
        // the mutex.
        std::unique_lock lock(flushing);
        std::array<char, 4096> path{};
        const std::string link = "/proc/self/fd/" + std::to_string(descriptor);
        // readlink writes no terminator; the zeroed array and the byte held back supply it.
        if (flushedPaths && readlink(link.c_str(), path.data(), path.size() - 1) > 0)
            flushedPaths->push_back(path.data());
        if (hold && hold->owner == std::this_thread::get_id()) {
            ++hold->owners;
        } else if (hold && !hold->released) {
            ++hold->held;
            holdChanged.notify_all();
            holdChanged.wait(lock, [] { return hold->released; });
            --hold->held;
            holdChanged.notify_all();
        }
    }
    return flushFile(descriptor);
}

namespace engine {

FlushRecord::FlushRecord() {
    const std::scoped_lock lock(flushing);
    flushedPaths = &paths;
}

FlushRecord::~FlushRecord() {
    const std::scoped_lock lock(flushing);
    flushedPaths = nullptr;
}

HeldFlushes::HeldFlushes() {
    const std::scoped_lock lock(flushing);
    hold = new Hold{.owner = std::this_thread::get_id()};
}

HeldFlushes::~HeldFlushes() {
    // Release locks the mutex itself, so it must come before the lock below.
    Release();
    std::unique_lock lock(flushing);
    // Woken threads still read the hold, so it is deleted only once the last has left.
    holdChanged.wait(lock, [] { return hold->held == 0; });
    delete std::exchange(hold, nullptr);
}

int HeldFlushes::OnThisThread() const {
    const std::scoped_lock lock(flushing);
    return hold->owners;
}

void HeldFlushes::WaitUntilOneIsHeld() const {
    std::unique_lock lock(flushing);
    holdChanged.wait(lock, [] { return hold->held > 0; });
}

void HeldFlushes::Release() {
    const std::scoped_lock lock(flushing);
    hold->released = true;
    holdChanged.notify_all();
}

std::vector<std::string> FlushRecord::Paths() const {
    const std::scoped_lock lock(flushing);
    return paths;
}

int FlushRecord::WritesOf(const std::string& path) const {
    // Flushed paths are the system's own, with every link in the folder's path resolved.
    std::error_code error;
    const std::filesystem::path file(path);
    const std::string canonical =
        (std::filesystem::weakly_canonical(file.parent_path(), error) / file.filename()).native();
    int writes = 0;
    for (const std::string& flushed : Paths()) {
        // For "a.json" this counts "a.json" and "a.json.1.tmp", but not "a.json.bak".
        if (flushed == canonical || (flushed.starts_with(canonical + '.') && flushed.ends_with(".tmp"))) ++writes;
    }
    return writes;
}

}  // namespace engine
