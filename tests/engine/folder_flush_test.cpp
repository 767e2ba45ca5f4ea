#include <array>
#include <filesystem>
#include <mutex>

#include <dlfcn.h>
#include <unistd.h>

#include "engine/storage/files.h"
#include "support/engine_test.h"

// Every flush of this program passes through here, so that a test can see what reached the disk.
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
namespace {

using testing::IsSupersetOf;

/// Records the paths of the files and folders flushed to disk while it lives.
class FlushRecord {
public:
    FlushRecord() {
        const std::scoped_lock lock(flushing);
        flushedPaths = &paths;
    }
    FlushRecord(const FlushRecord&) = delete;
    FlushRecord& operator=(const FlushRecord&) = delete;
    ~FlushRecord() {
        const std::scoped_lock lock(flushing);
        flushedPaths = nullptr;
    }

    std::vector<std::string> Paths() const {
        const std::scoped_lock lock(flushing);
        return paths;
    }

private:
    std::vector<std::string> paths;
};

using FolderFlush = EngineTest;

TEST_F(FolderFlush, EachFolderMadeForTheFirstSaveIsFlushedIntoItsParent) {
    const std::string root = std::filesystem::canonical(DataFolder());
    {
        const FlushRecord record;
        ASSERT_TRUE(WriteFile(DataPath("a/b/slot.json"), "{}"));
        EXPECT_THAT(record.Paths(), IsSupersetOf({root, root + "/a", root + "/a/b"}));
    }
    {
        options.dataFolder = root + "/first/run";
        const FlushRecord record;
        Restart();
        EXPECT_THAT(record.Paths(), IsSupersetOf({root, root + "/first"}));
    }
}

}  // namespace
}  // namespace engine
