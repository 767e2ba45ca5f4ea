/*
 * Checks that saves outlast crashes, full disks, links and a second copy of the game, and that
 * JSON is written in a fixed form and read back or refused with a reason. Crash tests fork a real
 * writer and kill it, and forked children leave through _exit so that they run none of the
 * parent's tests or teardown. Restart stands for the next start of the game, which takes the data
 * folder again and deletes temporary files left by dead writers. Writing in that folder depends on
 * holding it, so a test closes the engine before another copy can take it.
 */
#include <csignal>
#include <filesystem>
#include <span>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/random.h"
#include "engine/base/startup_error.h"
#include "engine/storage/files.h"
#include "engine/storage/key_value_store.h"
#include "engine/storage/links.h"
#include "engine/storage/record_reader.h"
#include "support/engine_test.h"
#include "support/full_disk.h"
#include "support/no_hard_links.h"
#include "support/other_copy.h"
#include "support/scoped_variable.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using Storage = EngineTest;

TEST_F(Storage, AProcessKilledWhileSavingLeavesTheOldFileOrTheNewWhole) {
    const std::string path = DataPath("slot.json");
    // The two versions differ in letter and length, so a mix of them or a cut-off one equals
    // neither.
    const std::string versions[] = {std::string(300'000, 'a'), std::string(200'000, 'b')};
    ASSERT_TRUE(WriteFile(path, versions[0]));

    for (int round = 0; round < 60; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        // The condition is false in the parent, which goes straight on. The child saves the second
        // and the first version in turn until it is killed; a failed save ends it with _exit, and
        // the check for a signal below then fails the test.
        for (int save = 1; writer == 0; ++save) {
            if (!WriteFile(path, versions[save % 2])) _exit(1);
        }
        // Between 0.1 and 12 ms, so that over the rounds the kill falls at different points of a
        // save.
        usleep(Random::Range(100, 12'000));
        kill(writer, SIGKILL);
        int status = 0;
        waitpid(writer, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        const Result<std::string> left = ReadFile(path);
        ASSERT_TRUE(left && (*left == versions[0] || *left == versions[1])) << "round " << round;
    }
}

TEST_F(Storage, AProcessKilledWhileSavingKeepsTheNewestWholeSaveOrTheOneBefore) {
    const std::string path = DataPath("slot.json");
    const std::string previous = PreviousVersionPath(path);
    EXPECT_EQ(previous, path + ".previous");
    for (const char* content : {"1", "2", "3"}) ASSERT_TRUE(WriteFileKeepingPrevious(path, content));
    EXPECT_EQ(*ReadFile(path), "3");
    EXPECT_EQ(*ReadFile(previous), "2");

    // Each save is told from the others by its number, at its start and at its end.
    const auto version = [](int save) {
        const std::string mark = Format("[{0}]", save);
        // For save 9 this is [9], then 100,000 + 2 * 50,000 = 200,000 times x, then [9]. Lengths
        // change from save to save, so leftovers of a longer one would show.
        return mark + std::string(100'000 + save % 7 * 50'000, 'x') + mark;
    };
    // Gives the number only if the whole content matches that save, and -1 if the file is missing,
    // unmarked or damaged. stoi stops at the closing bracket.
    const auto saveNumber = [&](const std::string& file) {
        const Result<std::string> content = ReadFile(file);
        if (!content || !content->starts_with('[')) return -1;
        const int save = std::stoi(content->substr(1));
        return *content == version(save) ? save : -1;
    };
    ASSERT_TRUE(WriteFileKeepingPrevious(path, version(0)) && WriteFileKeepingPrevious(path, version(1)));
    for (int round = 0, first = 2; round < 40; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        for (int save = first; writer == 0; ++save) {
            if (!WriteFileKeepingPrevious(path, version(save))) _exit(1);
        }
        usleep(Random::Range(100, 12'000));
        kill(writer, SIGKILL);
        int status = 0;
        waitpid(writer, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        // Killed between keeping the previous version and writing the new, both hold the newest.
        const int newest = saveNumber(path);
        // A writer killed before its first save is done leaves first - 1 as the newest.
        ASSERT_GE(newest, first - 1) << "round " << round;
        ASSERT_THAT(saveNumber(previous), testing::AnyOf(newest - 1, newest)) << "round " << round;
        // The next writer goes on from the newest save that survived, so the numbers on disk have
        // no gaps.
        first = newest + 1;
        Restart();
    }
}

std::vector<std::string> TemporaryFilesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().native().ends_with(".tmp")) names.push_back(entry.path().filename());
    }
    return names;
}

TEST_F(Storage, TheSaveBeforeIsReplacedOnlyOnceTheNewSaveIsOnDiskAndOnlyByOneThatReads) {
    const std::string path = DataPath("slot.json");
    const std::string previous = PreviousVersionPath(path);
    // Decides whether the current file may become the previous version. A file holding "torn"
    // stands for one that no longer reads.
    const KeptVersion readable{.readsWhole = [](const std::string& file) { return *ReadFile(file) != "torn"; }};
    for (const char* content : {"1", "2"}) ASSERT_TRUE(WriteFileKeepingPrevious(path, content, readable));

    // A full disk.
    {
        const FullDisk full;
        EXPECT_FALSE(WriteFileKeepingPrevious(path, std::string(1000, 'x'), readable));
    }
    EXPECT_EQ(*ReadFile(path), "2");
    EXPECT_EQ(*ReadFile(previous), "1");
    // A file damaged on disk since it was saved.
    ASSERT_TRUE(WriteFile(path, "torn"));
    // The damaged file is replaced but must not push out the good version 1, so the previous
    // version stays as it was.
    ASSERT_TRUE(WriteFileKeepingPrevious(path, "3", readable));
    EXPECT_EQ(*ReadFile(path), "3");
    EXPECT_EQ(*ReadFile(previous), "1");

    // After the save before took a damaged file's place, the two are one file under two names.
    ASSERT_TRUE(CopyFileWhole(previous, path));
    ASSERT_TRUE(WriteFileKeepingPrevious(path, "4"));
    EXPECT_EQ(*ReadFile(path), "4");
    EXPECT_EQ(*ReadFile(previous), "1");
    // POSIX rename does nothing when both names belong to one file, which can leave a temporary
    // name behind, so litter is checked after that case too.
    EXPECT_THAT(TemporaryFilesIn(DataFolder()), testing::IsEmpty());
}

TEST_F(Storage, WithoutHardLinksTheSaveBeforeIsACopyAndADiskTooFullForItFailsTheSave) {
    const std::string path = DataPath("slot.json");
    const std::string previous = PreviousVersionPath(path);
    const std::string large = std::string(8192, 'o');
    // link reports EXDEV across file systems and EPERM where the file system has no hard links;
    // either must lead to a copy.
    for (const int error : {EXDEV, EPERM}) {
        ASSERT_TRUE(WriteFile(previous, "1") && WriteFile(path, large));
        // Room for the copy: the save before is the old content, as with a second name.
        {
            const NoHardLinks none(error);
            ASSERT_TRUE(WriteFileKeepingPrevious(path, "3"));
            // Shows that a link was tried and refused, so the copy was really put to the test.
            EXPECT_GE(NoHardLinks::Refused(), 1);
        }
        EXPECT_EQ(*ReadFile(path), "3");
        EXPECT_TRUE(*ReadFile(previous) == large) << error;

        // Room for the new content, 4 KiB, but not for a copy of the old: both stay as they were, and the save fails.
        ASSERT_TRUE(WriteFile(previous, "2") && WriteFile(path, large));
        // The guard lives only inside the lambda, so the disk is normal again when the files are
        // checked.
        const Status saved = [&] {
            const NearlyFullDiskWithoutHardLinks nearlyFull(error, 4096);
            return WriteFileKeepingPrevious(path, "4");
        }();
        EXPECT_FALSE(saved) << error;
        EXPECT_THAT(saved.Error(), HasSubstr(previous)) << error;
        EXPECT_TRUE(*ReadFile(path) == large) << "it holds " << ReadFile(path)->substr(0, 40) << ", " << error;
        EXPECT_EQ(*ReadFile(previous), "2") << error;
        EXPECT_THAT(TemporaryFilesIn(DataFolder()), testing::IsEmpty());
    }
}

TEST_F(Storage, ASaveThatIsALinkGoesOnBeingSavedWhereTheLinkPoints) {
    const TemporaryFolder synced;
    const std::string kept = synced.Path() + "/slot.json";
    const std::string path = DataPath("slot.json");
    ASSERT_TRUE(WriteFile(kept, "1"));
    ASSERT_EQ(symlink(kept.c_str(), path.c_str()), 0);

    // After the first save the linked file holds 2 and the previous version 1; the second save
    // moves both on by one. Were the previous version a link to the same file, it would read 3.
    for (const char* content : {"2", "3"}) ASSERT_TRUE(WriteFileKeepingPrevious(path, content));
    EXPECT_TRUE(std::filesystem::is_symlink(path));
    EXPECT_EQ(*ReadFile(kept), "3");
    EXPECT_FALSE(std::filesystem::is_symlink(PreviousVersionPath(path)));
    EXPECT_EQ(*ReadFile(PreviousVersionPath(path)), "2");
    EXPECT_THAT(TemporaryFilesIn(synced.Path()), testing::IsEmpty());
}

TEST_F(Storage, AWholeCopyLeavesItsSourceAndReplacesItsTarget) {
    const std::string from = DataPath("a");
    const std::string to = DataPath("b");
    ASSERT_TRUE(WriteFile(from, "new") && WriteFile(to, "old"));
    ASSERT_TRUE(CopyFileWhole(from, to));
    // Writing to the source afterwards must leave the copy as it was, so the two may share one
    // file on disk only as long as a write replaces the file and does not change it in place.
    ASSERT_TRUE(WriteFile(from, "newer"));
    EXPECT_EQ(*ReadFile(to), "new");
    EXPECT_THAT(CopyFileWhole(DataPath("none"), to).Error(), HasSubstr("none"));
    EXPECT_EQ(*ReadFile(to), "new");
    // The two files, and the folder's lock.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(DataFolder()), {}), 3);
}

TEST_F(Storage, AWriteThatRunsOutOfRoomKeepsTheOldContentAndLeavesNoLitter) {
    const std::string path = DataPath("new/folder/slot.json");
    ASSERT_TRUE(WriteFile(path, "old"));

    const Status written = [&] {
        const FullDisk full;
        return WriteFile(path, std::string(1000, 'x'));
    }();
    EXPECT_THAT(written.Error(), HasSubstr("slot.json"));
    EXPECT_EQ(*ReadFile(path), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(DataPath("new/folder")), {}), 1);
}

TEST_F(Storage, ADamagedFileIsMovedAsideUnderANameThatSaysWhenAndWhy) {
    const std::string path = DataPath("slot.json");
    std::vector<std::string> moved;
    // Both moves can fall within one second and so get the same time in the name. The second then
    // ends in -2 and does not replace the first.
    for (const char* content : {"torn", "torn again"}) {
        ASSERT_TRUE(WriteFile(path, content));
        const Result<std::string> aside = MoveDamagedFileAside(path);
        ASSERT_TRUE(aside) << aside.Error();
        EXPECT_EQ(*ReadFile(*aside), content);
        moved.push_back(*aside);
    }

    EXPECT_FALSE(FileExists(path));
    EXPECT_NE(moved[0], moved[1]);
    for (const std::string& aside : moved)
        EXPECT_THAT(aside, testing::MatchesRegex(".*/slot\\.json\\.damaged-20[0-9]{6}-[0-9]{6}(-2)?"));
    EXPECT_THAT(MoveDamagedFileAside(path).Error(), HasSubstr("slot.json"));
}

TEST_F(Storage, TheNextStartDeletesTemporaryFilesOfDeadWritersOnly) {
    // A child that exits at once and is waited for yields the number of a process that no longer
    // runs.
    const pid_t dead = fork();
    if (dead == 0) _exit(0);
    waitpid(dead, nullptr, 0);
    // These must stay: a name that is not temporary, a number whose process is alive, no number,
    // and something that is not a number.
    const std::string kept[] = {"slot.json", "slot.json.1.tmp", "notes.tmp", "slot.json.x1.tmp"};
    // The second name carries this process's own number. A start has written nothing yet, so such
    // a file can only come from an earlier process that had the same number.
    const std::string stale[] = {Format("slot.json.{0}.tmp", dead), Format("KeyValues.json.{0}.tmp", getpid())};
    for (const auto& names : {std::span<const std::string>(kept), std::span<const std::string>(stale)})
        for (const std::string& name : names) ASSERT_TRUE(WriteFile(DataPath(name), "x"));

    Restart();

    for (const std::string& name : kept) EXPECT_TRUE(FileExists(DataPath(name))) << name;
    for (const std::string& name : stale) EXPECT_FALSE(FileExists(DataPath(name))) << name;
}

TEST_F(Storage, WhileOneGameRunsNoOtherCanTakeItsFolder) {
    EXPECT_FALSE(OtherCopy(DataFolder()).Holds());
    Restart();
    EXPECT_FALSE(OtherCopy(DataFolder()).Holds());
    engine.reset();
    EXPECT_TRUE(OtherCopy(DataFolder()).Holds());
}

/// Whether a second copy of the game, started on the folder by that name, writes a save there.
bool SecondCopyWrites(const std::string& folder) {
    const pid_t copy = fork();
    if (copy == 0) {
        alarm(120);  // A start that hangs counts as one that writes.
        SetDataFolder(folder);
        // Held means that this second copy got the folder, which counts as writing. Otherwise it
        // tries a save in spite of the refused claim.
        if (ClaimDataFolder() == FolderClaim::Held) _exit(0);
        _exit(WriteFile(DataPath("slot.json"), "second") ? 0 : 1);
    }
    int status = 0;
    waitpid(copy, &status, 0);
    // Only a refused save, exit code 1, counts as kept out; a child ended by the alarm's signal is
    // taken for one that wrote.
    return !WIFEXITED(status) || WEXITSTATUS(status) == 0;
}

TEST_F(Storage, NoWayRoundTheLockLetsASecondCopyWriteInTheFolder) {
    enum class Way { LockFileDeleted, LockFileALink, LockFileAPipe, FolderNamedThroughALinkAndParent };
    for (const Way way :
         {Way::LockFileDeleted, Way::LockFileALink, Way::LockFileAPipe, Way::FolderNamedThroughALinkAndParent}) {
        engine.reset();
        const TemporaryFolder place;
        const std::string folder = place.Path() + "/real/data";
        std::filesystem::create_directories(place.Path() + "/real/sub");
        std::filesystem::create_directories(folder);
        // The system follows link to real/sub and then goes up, so link/../data is real/data.
        // Striking out link/.. as text would give another folder, data beside real, and with it
        // another lock.
        ASSERT_EQ(symlink("real/sub", (place.Path() + "/link").c_str()), 0);
        const std::string lockFile = folder + "/.lock";
        if (way == Way::LockFileALink) {
            ASSERT_EQ(symlink((place.Path() + "/elsewhere").c_str(), lockFile.c_str()), 0);
        } else if (way == Way::LockFileAPipe) {
            // Opening a pipe can block until its other end is opened, hence the alarm around the
            // start.
            ASSERT_EQ(mkfifo(lockFile.c_str(), 0600), 0);
        }
        options.dataFolder = folder;
        alarm(120);  // A start that hangs fails rather than stops the tests.
        Restart();
        alarm(0);
        // Deleted while the engine holds it, so a second copy finds no lock file by that name and
        // could lock a new one of its own.
        if (way == Way::LockFileDeleted) {
            ASSERT_EQ(unlink(lockFile.c_str()), 0);
        }

        const int asked = static_cast<int>(way);
        EXPECT_EQ(DataFolderClaim(), FolderClaim::Held) << asked;
        ASSERT_TRUE(WriteFile(DataPath("slot.json"), "first")) << asked;
        EXPECT_FALSE(
            SecondCopyWrites(way == Way::FolderNamedThroughALinkAndParent ? place.Path() + "/link/../data" : folder))
            << asked;
        EXPECT_EQ(*ReadFile(DataPath("slot.json")), "first") << asked;
        // Closed here, before the temporary folder goes out of scope at the end of the round.
        engine.reset();
    }
}

TEST_F(Storage, AFolderThatAnotherGameHoldsIsLeftAsItIsUntilItsCrashFreesIt) {
    const pid_t dead = fork();
    if (dead == 0) _exit(0);
    waitpid(dead, nullptr, 0);
    const std::string slot = DataPath("slot.json");
    const std::string torn = DataPath("torn.json");
    const std::string stale = DataPath(Format("slot.json.{0}.tmp", dead));
    for (const std::string& path : {slot, torn, stale}) ASSERT_TRUE(WriteFile(path, "old"));
    engine.reset();
    OtherCopy other(DataFolder());
    ASSERT_TRUE(other.Holds());
    // Compared after the run below, to show that a start without the folder changes nothing in it,
    // not even the stale temporary file.
    const auto before = FolderContent(DataFolder());

    Restart();
    EXPECT_THAT(WriteFile(slot, "new").Error(), HasSubstr("slot.json"));
    EXPECT_FALSE(WriteFile(DataPath("new.json"), "new"));
    EXPECT_FALSE(DeleteFile(slot));
    EXPECT_FALSE(MoveDamagedFileAside(torn));
    EXPECT_FALSE(WriteFileKeepingPrevious(slot, "new"));
    EXPECT_FALSE(CopyFileWhole(slot, DataPath("copy.json")));
    const TemporaryFolder elsewhere;
    EXPECT_TRUE(WriteFile(elsewhere.Path() + "/notes.txt", "x"));
    engine.reset();
    EXPECT_EQ(FolderContent(DataFolder()), before);

    // The other copy's death frees the folder with no work on its part, and the start that follows
    // deletes the stale file.
    other.Kill();
    Restart();
    EXPECT_TRUE(WriteFile(slot, "new"));
    EXPECT_FALSE(FileExists(stale));
}

TEST_F(Storage, ReadsOnlyRegularFilesWithinTheLimit) {
    ASSERT_TRUE(WriteFile(DataPath("five"), "12345"));
    // Opening a pipe that nobody writes to could wait without end, so it has to be refused for not
    // being a regular file.
    ASSERT_EQ(mkfifo(DataPath("pipe").c_str(), 0600), 0);

    // The limit is inclusive: five bytes pass a limit of 5 but not one of 4.
    EXPECT_TRUE(ReadFile(DataPath("five"), 5));
    EXPECT_FALSE(ReadFile(DataPath("five"), 4));
    EXPECT_FALSE(ReadFile(DataPath("pipe")));
    EXPECT_FALSE(ReadFile(DataFolder()));
}

TEST_F(Storage, KeyValuesOutlastTheRun) {
    ASSERT_TRUE(KeyValueStore::SetInt("track", -3) && KeyValueStore::SetString("gone", "x"));
    // The deletion has to reach the disk as well, or the key would be back after the restart.
    ASSERT_TRUE(KeyValueStore::DeleteKey("gone"));
    Restart();

    EXPECT_EQ(KeyValueStore::GetInt("track"), -3);
    EXPECT_EQ(KeyValueStore::GetString("gone", "default"), "default");
}

TEST_F(Storage, DamagedKeyValuesAreLoggedAndKeptAsideWhileTheStoreStartsAfresh) {
    const std::string path = DataPath("KeyValues.json");
    ASSERT_TRUE(WriteFile(path, R"({"track":"-3)"));
    const LogCapture log(LogLevel::Error);

    // The file was damaged after the engine's start, so this first use is what reads it, logs the
    // fault and falls back to the default 7.
    EXPECT_EQ(KeyValueStore::GetInt("track", 7), 7);
    ASSERT_TRUE(KeyValueStore::SetInt("track", 1));
    EXPECT_EQ(KeyValueStore::GetInt("track"), 1);

    EXPECT_TRUE(log.Has("KeyValues.json could not be read"));
    std::vector<std::string> aside;
    for (const auto& entry : std::filesystem::directory_iterator(DataFolder())) {
        if (entry.path().filename().native().starts_with("KeyValues.json.damaged-")) aside.push_back(entry.path());
    }
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(*ReadFile(aside[0]), R"({"track":"-3)");
}

TEST(DataFolder, FollowsXdgWhichCountsOnlyAnAbsolutePath) {
    const ScopedVariable home("HOME", "/home/cook");
    const std::pair<const char*, const char*> cases[] = {
        {"/srv/data", "/srv/data/sushi"},
        {"data", "/home/cook/.local/share/sushi"},
        {"", "/home/cook/.local/share/sushi"},
        {nullptr, "/home/cook/.local/share/sushi"},
    };
    for (const auto& [dataHome, expected] : cases) {
        // A null value leaves the variable unset, which has to give the same folder as an empty or
        // a relative one.
        const ScopedVariable xdg("XDG_DATA_HOME", dataHome);
        EXPECT_EQ(DefaultDataFolder("sushi"), expected) << (dataHome ? dataHome : "unset");
    }
}

TEST(Links, OnlyWebAddressesAreOpened) {
    std::vector<std::string> opened;
    SetLinkOpener([&](const std::string& address) { opened.push_back(address); });
    for (const char* address : {"", "file:///etc/passwd", "--help", "https://a.example/ b", "https://a.example/b"}) {
        OpenLink(address);
    }
    // The opener refers to the local list, so it must be taken out before the test ends.
    SetLinkOpener({});
    EXPECT_THAT(opened, ElementsAre("https://a.example/b"));
}

TEST(JsonValues, FloatsAreWrittenShortAndReadBackExactly) {
    const std::vector<float> numbers = {0.1f, 1000, 1234.56f, std::numeric_limits<float>::max()};
    const std::string text = ToJson(numbers).Compact();
    // Each number has just the digits needed to read back the same float, and a whole one keeps
    // its .0.
    EXPECT_EQ(text, "[0.1,1000.0,1234.56,3.4028235e+38]");
    EXPECT_EQ(*ParseRecord<std::vector<float>>(text), numbers);
}

TEST(OrderedMaps, KeepTheOrderOfFirstInsertionAlsoThroughAFile) {
    using Prices = OrderedMap<std::string, int>;
    Prices prices{{"tuna", 3}, {"eel", 5}, {"egg", 1}};
    // Setting a key that exists keeps its place; removing tuna and adding it again moves it to the
    // end.
    prices.Set("eel", 6);
    prices.Remove("tuna");
    prices["tuna"] = 4;
    EXPECT_THAT(prices.Keys(), ElementsAre("eel", "egg", "tuna"));
    EXPECT_EQ(ToJson(prices).Compact(), R"({"eel":6,"egg":1,"tuna":4})");
    EXPECT_EQ(*ParseRecord<Prices>(R"({"zander": 1, "ayu": 2, "mackerel": 3})"),
              (Prices{{"zander", 1}, {"ayu", 2}, {"mackerel", 3}}));
}

/// A saved record of two levels, whose `bonus` came in a later version.
struct Receipt {
    struct Line {
        int dish = 0;
        std::optional<int> discount;

        // With self as a template parameter, the one list of members fits a const record being
        // written and a changeable one being read.
        static void Describe(auto& self, auto member) {
            member("dish", self.dish);
            member("discount", self.discount);
        }
    };
    int day = 1;
    std::vector<Line> lines;
    Vec2 table{};
    int bonus = 0;

    // Members that a whole record may lack; they then keep their defaults, as bonus does with 0.
    static constexpr std::string_view ADDED_LATER[] = {"bonus"};
    // Finds fault with values that parse but make no sense: day 0 gives "its day is 0", and an
    // empty result means no fault.
    std::optional<std::string> Flaw() const {
        return day >= 1 ? std::nullopt : std::optional<std::string>("its day is " + std::to_string(day));
    }
    static void Describe(auto& self, auto member) {
        member("day", self.day);
        member("lines", self.lines);
        member("table", self.table);
        member("bonus", self.bonus);
    }
};

TEST(SavedRecords, AreWholeOnlyWithEveryMemberWrittenAtEveryDepthSaveThoseAddedLater) {
    const std::string written = ToJson(Receipt{.day = 2, .lines = {{.dish = 3}}, .bonus = 4}).Compact();
    EXPECT_EQ(written, R"({"day":2,"lines":[{"dish":3,"discount":null}],"table":{"x":0.0,"y":0.0},"bonus":4})");
    EXPECT_EQ(ParseWholeRecord<Receipt>(written)->bonus, 4);
    EXPECT_EQ(ParseWholeRecord<Receipt>(R"({"day":2,"lines":[],"table":{"x":0,"y":0}})")->bonus, 0);
    // The gaps lie at each depth: in the receipt, in a line of it and in its table. The last case
    // has every required member and fails on its value.
    const std::pair<const char*, const char*> damaged[] = {
        {"{}", "it has no day"},
        {R"({"day":2,"table":{"x":0,"y":0}})", "it has no lines"},
        {R"({"day":2,"lines":[{"discount":1}],"table":{"x":0,"y":0}})", "it has no dish"},
        {R"({"day":2,"lines":[],"table":{"x":0}})", "it has no y"},
        {R"({"day":null,"lines":[],"table":{"x":0,"y":0}})", "null"},
        {R"({"day":0,"lines":[],"table":{"x":0,"y":0}})", "its day is 0"},
    };
    for (const auto& [text, reason] : damaged) {
        const Result<Receipt> read = ParseWholeRecord<Receipt>(text);
        ASSERT_FALSE(read) << text;
        EXPECT_THAT(read.Error(), HasSubstr(reason)) << text;
        // Designer data and older kinds of file still take the defaults.
        EXPECT_TRUE(ParseRecord<Receipt>(text)) << text;
    }
}

enum class Leaf { Green, Black };

struct Tea {
    int id = 0;
    float price = 5;
    std::vector<Leaf> leaves;
    Color color;
    const int* pot = nullptr;
    std::vector<Vec2> servings;
};

class DesignerRecords : public EngineTest {
protected:
    // Static, so the pointers to it stay valid after the load.
    static constexpr int POT = 7;

    static std::vector<Tea> Load(std::string_view text) {
        // ASSERT_TRUE cannot be used here, as it returns without a value.
        EXPECT_TRUE(WriteFile(DataPath("teas.json"), text));
        return LoadRecords<Tea>(DataPath("teas.json"), [](RecordReader& in, Tea& tea) {
            in.Required("id", tea.id);
            in.Optional("price", tea.price);
            in.Optional("leaves", tea.leaves);
            in.Optional("color", tea.color);
            // A lookup that gives nullptr is a fault in the record, not an empty reference.
            in.Optional("pot", tea.pot, ById<int>([](int id) { return id == POT ? &POT : nullptr; }));
            in.Optional("servings", tea.servings,
                        AsRecord<Vec2>([](RecordReader& cup, Vec2& at) { cup.Required("at", at); }));
        });
    }
};

TEST_F(DesignerRecords, AreReadWithDefaultsEnumsReferencesAndNestedRecords) {
    const Tea tea =
        Load(R"([{"id": 1, "leaves": ["Black"], "color": "#FF0000", "pot": 7, "servings": [{"at": [1, 2]}]}])").at(0);
    EXPECT_EQ(tea.price, 5);
    EXPECT_THAT(tea.leaves, ElementsAre(Leaf::Black));
    EXPECT_EQ(tea.color, colors::RED);
    EXPECT_EQ(tea.pot, &POT);
    EXPECT_THAT(tea.servings, ElementsAre(Vec2(1, 2)));
}

TEST_F(DesignerRecords, FaultsNameFileRecordAndField) {
    // Records are counted from 1, and the id is added when it was read: the second one shows as
    // record 2 (id 9), while one without an id is just record 1.
    const std::pair<const char*, const char*> cases[] = {
        {R"([{"id": 1}, {"id": 9, "prise": 2}])", R"(teas.json: record 2 (id 9): field "prise" is unknown)"},
        {R"([{}])", R"(record 1: field "id" is missing)"},
        {R"([{"id": 1, "id": 2}])", R"(field "id" is given twice)"},
        {R"([{"id": 1.5}])", R"(field "id": expected a whole number)"},
        {R"([{"id": 1, "leaves": ["Red"]}])", R"(field "leaves": unknown name "Red")"},
        {R"([{"id": 1, "pot": 8}])", R"(field "pot": nothing has the id 8)"},
        {R"([{"id": 1, "servings": [{"at": [1]}]}])", R"(field "servings": field "at": wrong count)"},
        {R"([{"id": 1,)", "teas.json: "},
    };
    for (const auto& [text, message] : cases) {
        const auto load = [file = text] { Load(file); };
        EXPECT_THAT(load, testing::ThrowsMessage<StartupError>(HasSubstr(message)));
    }
}

}  // namespace
}  // namespace engine
