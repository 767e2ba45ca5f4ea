#include <filesystem>

#include "engine/base/temporary_folder.h"
#include "engine/storage/files.h"
#include "support/engine_test.h"
#include "support/flush_record.h"

namespace engine {
namespace {

using testing::ElementsAre;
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

// A save waits at the end of its frame for each flush, which on a busy disk can take a good part of a second.
TEST_F(FolderFlush, KeepingTheSaveBeforeWaitsForTheDiskNoMoreThanAPlainWrite) {
    const std::string root = std::filesystem::canonical(DataFolder());
    const std::string path = DataPath("slot.json");
    ASSERT_TRUE(WriteFile(path, "1"));
    const auto flushesOf = [&](const std::function<Status()>& write) {
        const FlushRecord record;
        EXPECT_TRUE(write());
        EXPECT_EQ(record.WritesOf(path), 1);
        return record.Paths();
    };
    // The new content, then the folder's names.
    const std::vector<std::string> plain = flushesOf([&] { return WriteFile(path, "2"); });
    ASSERT_EQ(plain.size(), 2u);
    EXPECT_EQ(plain.back(), root);
    EXPECT_EQ(flushesOf([&] { return WriteFileKeepingPrevious(path, "3"); }), plain);
    EXPECT_EQ(*ReadFile(path), "3");
    EXPECT_EQ(*ReadFile(PreviousVersionPath(path)), "2");

    // The save before kept in a folder of its own has that folder flushed for it, before the new content's name.
    const TemporaryFolder elsewhere;
    const KeptVersion aside{.as = elsewhere.Path() + "/slot.json"};
    EXPECT_THAT(flushesOf([&] { return WriteFileKeepingPrevious(path, "4", aside); }),
                ElementsAre(plain.front(), std::filesystem::canonical(elsewhere.Path()).native(), root));
    EXPECT_EQ(*ReadFile(aside.as), "3");
}

}  // namespace
}  // namespace engine
