#include "support/flush_record.h"

#include <array>
#include <filesystem>
#include <mutex>

#include <dlfcn.h>
#include <unistd.h>

namespace {

std::mutex flushing;
std::vector<std::string>* flushedPaths = nullptr;

}  // namespace

extern "C" int fsync(int descriptor) {
    static const auto flushFile = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
    {
        const std::scoped_lock lock(flushing);
        std::array<char, 4096> path{};
        const std::string link = "/proc/self/fd/" + std::to_string(descriptor);
        if (flushedPaths && readlink(link.c_str(), path.data(), path.size() - 1) > 0)
            flushedPaths->push_back(path.data());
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
        if (flushed == canonical || (flushed.starts_with(canonical + '.') && flushed.ends_with(".tmp"))) ++writes;
    }
    return writes;
}

}  // namespace engine
