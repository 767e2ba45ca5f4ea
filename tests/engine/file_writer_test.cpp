/*
 * Checks that FileWriter writes away from the calling thread, keeps the newest of the waiting
 * contents and reports results at set moments. Held flushes make the overlap of writes repeatable,
 * and a full disk forces a failure. Throughout, the file and its previous version are compared
 * with the last writes that succeeded.
 */
#include "engine/storage/file_writer.h"

#include "support/engine_test.h"
#include "support/flush_record.h"
#include "support/full_disk.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using FileWriterTest = EngineTest;

TEST_F(FileWriterTest, WritesTheNewestContentOffTheFrameAndTellsHowItWentAsTheNextFrameBegins) {
    const std::string path = DataPath("store.json");
    ASSERT_TRUE(WriteFile(path, "0"));
    std::vector<std::string> told;
    const auto tell = [&told](std::string content) {
        return [&told, content](const Status& status) { told.push_back(content + (status ? " written" : " failed")); };
    };
    {
        HeldFlushes held;
        FileWriter::Write(path, "1", {}, tell("1"));
        // Without this wait "2" could replace "1" before its write had begun, and "1" would not be
        // told.
        held.WaitUntilOneIsHeld();
        // While the disk holds the first write up, each newer content takes the place of the one that waits.
        FileWriter::Write(path, "2", {}, tell("2"));
        FileWriter::Write(path, "3", {}, tell("3"));
        Step();
        EXPECT_TRUE(FileWriter::IsPending(path));
        EXPECT_THAT(told, IsEmpty());
        EXPECT_EQ(*ReadFile(path), "0");
        EXPECT_EQ(held.OnThisThread(), 0);
        held.Release();
        FileWriter::Finish(path);
    }
    // "2" was replaced while waiting, so its callback is not called and the previous version is
    // "1".
    EXPECT_THAT(told, ElementsAre("1 written", "3 written"));
    EXPECT_EQ(*ReadFile(path), "3");
    EXPECT_EQ(*ReadFile(PreviousVersionPath(path)), "1");

    {
        const FullDisk full;
        FileWriter::Write(path, std::string(64, '4'), {}, tell("4"));
        // The write has ended here, but its callback waits for the next Step.
        FileWriter::Get().WaitUntilIdle();
        EXPECT_EQ(told.size(), 2u);
        Step();
        EXPECT_EQ(told.back(), "4 failed");
    }
    EXPECT_EQ(*ReadFile(path), "3");
    EXPECT_EQ(*ReadFile(PreviousVersionPath(path)), "1");

    // What waits when the program ends is written, whole, before it ends.
    FileWriter::Write(path, "5", {});
    engine.reset();
    EXPECT_EQ(*ReadFile(path), "5");
    EXPECT_EQ(*ReadFile(PreviousVersionPath(path)), "3");
}

}  // namespace
}  // namespace engine
