#include <filesystem>

#include "engine/storage/files.h"
#include "support/engine_test.h"
#include "support/flush_record.h"

namespace engine {
namespace {

using testing::IsSupersetOf;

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
