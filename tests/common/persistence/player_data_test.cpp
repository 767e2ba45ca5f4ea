/*
 * Drives the player's key-value store and the save controllers on top of it through whole
 * sessions, checking the files each session leaves behind. A test writes through the shared
 * LocalPrefs::Data(), saves or calls Restart to end the session, damages or moves files on disk,
 * and then reads values back along with what the load reports about itself. Saving through
 * UserPrefs leaves the plain file and quitting leaves the encrypted one, with a .previous file
 * holding the save before. Because the shared store is read from disk on first use after a
 * Restart, files have to be put in place before that first use. The controller tests add frames: a
 * change reaches the disk through the writer after Step.
 */
#include <filesystem>

#include "common/persistence/controllers/master_save_controller.h"
#include "common/persistence/files/mini_game_storage.h"
#include "common/persistence/files_test.h"
#include "common/persistence/harness/test_save_controllers.h"
#include "common/persistence/local_prefs/local_prefs.h"
#include "common/persistence/local_prefs/rijndael.h"
#include "engine/base/temporary_folder.h"
#include "engine/storage/file_writer.h"
#include "engine/storage/key_value_store.h"
#include "engine/storage/record_reader.h"
#include "support/flush_record.h"
#include "support/full_disk.h"
#include "support/no_hard_links.h"
#include "support/saved_files.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using PlayerData = FilesTest;

// The store under its two names. The name does not settle the form of the content: encrypted bytes
// can lie under the plain name and the reverse, and both must load.
constexpr const char* PLAIN = "PlayerData.xg";
constexpr const char* ENCRYPTED = "PlayerData䕡.xg";
// Compared byte for byte, so the order of the tables and the two leading flags are part of what
// these tests fix. A new table in the store has to be added here as well.
const std::string EMPTY_STORE =
    R"({"enableEncryption":true,"autoSaveOnQuit":true,"bools":{"keys":[],"values":[]},"ints":{"keys":[],"values":[]},)"
    R"("floats":{"keys":[],"values":[]},"vector2":{"keys":[],"values":[]},"vector3":{"keys":[],"values":[]},)"
    R"("vector4":{"keys":[],"values":[]},"strings":{"keys":[],"values":[]}})";

// The bytes are taken as unsigned char because a negative char would index before the digits. A
// byte of 171 gives 171 / 16 = 10 and 171 % 16 = 11, hence "ab".
std::string Hex(const std::string& bytes) {
    std::string digits;
    for (const unsigned char byte : bytes) digits += {"0123456789abcdef"[byte / 16], "0123456789abcdef"[byte % 16]};
    return digits;
}

TEST_F(PlayerData, BeginsAsEmptyTablesAndIsLeftInAFormThatOpensslDecrypts) {
    // First use alone writes the file; nothing is set or saved here.
    LocalPrefs::Data();
    EXPECT_EQ(Content(PLAIN), EMPTY_STORE);
    Restart();
    EXPECT_FALSE(Exists(PLAIN));

    // Needs the openssl program on the machine that runs the tests. It removes the block padding
    // itself, so the output can be compared with the plain text directly.
    std::string command =
        Format("openssl enc -d -aes-256-cbc -in '{0}' -out '{1}'", DataPath(ENCRYPTED), DataPath("out"));
    ReadRecord("data/save_encryption.json", [&](RecordReader& in) {
        // openssl takes key and vector as hex digits, while the settings hold them as strings
        // whose bytes are used as they stand.
        command += " -K " + Hex(in.Get<std::string>("password")) + " -iv " + Hex(in.Get<std::string>("vector"));
    });
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(Content("out"), EMPTY_STORE);
}

// The same four values go through a session kept in storage and then one kept in files. One key
// serves all four types, since each type has a table of its own and the entries must not replace
// each other.
TEST_F(PlayerData, EveryTableOutlastsTheRunWithFilesAndWithTheShim) {
    for (const bool useStorage : {true, false}) {
        MiniGameStorage::SetUseStorage(useStorage);
        LocalPrefs::Data().Set("k", true);
        LocalPrefs::Data().Set("k", 0.1f);
        LocalPrefs::Data().Set("k", Vec4(1, 2, 3, 4));
        LocalPrefs::Data().SetString("k", "寿司 \"x\"");
        Restart();
        EXPECT_EQ(Exists(ENCRYPTED), !useStorage);

        // Set again after the restart, so that the second session reads from the place where the
        // first one wrote.
        MiniGameStorage::SetUseStorage(useStorage);
        EXPECT_TRUE(LocalPrefs::Data().Get<bool>("k"));
        EXPECT_EQ(LocalPrefs::Data().Get<float>("k"), 0.1f);
        EXPECT_EQ(LocalPrefs::Data().Get<Vec4>("k"), Vec4(1, 2, 3, 4));
        EXPECT_EQ(LocalPrefs::Data().GetString("k"), "寿司 \"x\"");
        // Ends the storage session before the next round turns to files. The file session stays
        // open, as the checks after the loop save from it.
        if (useStorage) Restart();
    }
    // The entry of the storage round is still there after the round with files.
    EXPECT_TRUE(KeyValueStore::HasKey("MINIGAME_STORAGE::UGxheWVyRGF0YeSVoS54Zw=="));
    // A save during the session writes the plain form and removes the encrypted file, so that one
    // variant remains.
    UserPrefs::Save();
    EXPECT_FALSE(Exists(ENCRYPTED));
    EXPECT_THAT(Content(PLAIN), HasSubstr(R"("vector4":{"keys":["k"],"values":[{"x":1.0,"y":2.0,"z":3.0,"w":4.0}]})"));
}

// The encrypted file holds coins = 1 throughout the loop. Each damaged plain file must raise one
// error and give way to it, without the encrypted file being removed, since the next round needs
// it again.
TEST_F(PlayerData, OfTwoVariantsThePlainOneWinsOnlyIfItLoads) {
    LocalPrefs::Data().Set("coins", 1);
    Restart();

    for (const std::string& content : DamagedFiles()) {
        Put(PLAIN, content);
        // An instance of its own, so that the handler can be subscribed before the load and every
        // round reads the disk afresh.
        LocalPrefs prefs;
        int errors = 0;
        prefs.onLoadError.Subscribe([&] { ++errors; });
        prefs.Load("PlayerData䕡", false);
        EXPECT_EQ(errors, 1);
        EXPECT_EQ(prefs.Get<int>("coins"), 1);
        // Loaded by the encrypted file's name, the store still goes by the plain one.
        EXPECT_EQ(prefs.CurrentFile(), "PlayerData");
        ASSERT_TRUE(Exists(ENCRYPTED));
    }

    // The result 2 shows two things at once: the plain file won over the encrypted one, which has
    // 1, and of two entries with the same key the later counts, 2 and not 5.
    Put(PLAIN, StoreFile(R"("ints":{"keys":["coins","coins"],"values":[5,2]})"));
    EXPECT_EQ(LocalPrefs::Data().Get<int>("coins"), 2);
    EXPECT_FALSE(Exists(ENCRYPTED));
}

TEST_F(PlayerData, ContentUnderTheWrongVariantsNameIsRecovered) {
    LocalPrefs::Data().Set("coins", 1);
    Restart();
    // Encrypted bytes now lie under the plain name, with no other variant to fall back to.
    std::filesystem::rename(DataPath(ENCRYPTED), DataPath(PLAIN));
    EXPECT_EQ(LocalPrefs::Data().Get<int>("coins"), 1);

    Restart();
    // The reverse: plain text under the encrypted name. Its 2 differs from the 1 stored before, so
    // the old content cannot pass for the new.
    Put(ENCRYPTED, StoreFile(R"("ints":{"keys":["coins"],"values":[2]})"));
    EXPECT_EQ(LocalPrefs::Data().Get<int>("coins"), 2);
}

TEST_F(PlayerData, AFailedWriteKeepsTheOtherVariant) {
    LocalPrefs::Data();
    // A directory in the file's place makes the encrypted write fail. It is created after the
    // store has loaded, so that the load does not meet it.
    std::filesystem::create_directory(DataPath(ENCRYPTED));
    EXPECT_FALSE(LocalPrefs::Data().Save("PlayerData", true));
    EXPECT_EQ(Content(PLAIN), EMPTY_STORE);
}

TEST_F(PlayerData, AFileThatCannotBeReadIsKeptAsideAndNoSaveReplacesIt) {
    // A plain file cut short, and an encrypted one with a single bit flipped.
    for (const bool encrypted : {false, true}) {
        const char* name = encrypted ? ENCRYPTED : PLAIN;
        LocalPrefs::Data().Set("coins", 5);
        // The two ways to get each form: quitting encrypts, saving during the session writes plain
        // text.
        encrypted ? Restart() : UserPrefs::Save();
        std::string damaged = Content(name);
        if (encrypted) {
            // In CBC mode a changed bit garbles its whole block of 16 bytes and flips one bit of
            // the next. Byte 3 lies in the first block, so the opening of the JSON is lost.
            damaged[3] = static_cast<char>(damaged[3] ^ 0x10);
        } else {
            damaged.resize(damaged.size() / 2);
        }
        Put(name, damaged);
        // With the save before, see below.
        std::filesystem::remove(DataPath(PLAIN + std::string(".previous")));

        const LogCapture log(LogLevel::Error);
        LocalPrefs prefs;
        prefs.Load("PlayerData", false);
        EXPECT_EQ(prefs.Get<int>("coins"), 0) << name;
        // The save comes before the checks on the kept file, so they also show that writing a new
        // store leaves the damaged copy as it was.
        ASSERT_TRUE(prefs.Save("PlayerData", encrypted));
        ASSERT_EQ(prefs.FilesKeptAside().size(), 1u) << name;
        const std::string aside = prefs.FilesKeptAside()[0];
        EXPECT_THAT(aside, testing::StartsWith(DataPath(name) + ".damaged-"));
        // The list holds full paths and Content takes a name within the data folder. The extra 1
        // drops the separator: with a folder path of 6 characters the name starts at index 7.
        EXPECT_EQ(Content(aside.substr(DataFolder().size() + 1)), damaged);
        EXPECT_TRUE(log.Has(aside));
        std::filesystem::remove(aside);
        Restart();
    }
}

TEST_F(PlayerData, EachSaveKeepsTheOneBeforeToFallBackToWhenTheStoreIsDamaged) {
    const std::string previous = PLAIN + std::string(".previous");
    // A flipped bit is tried on the encrypted file, the other two kinds on a plain one. The lists
    // disagree when a table has more keys than values or the reverse.
    enum class Damage { FlippedBit, CutShort, ListsDisagree };
    for (const Damage damage : {Damage::FlippedBit, Damage::CutShort, Damage::ListsDisagree}) {
        // Quitting writes the store, so the session has to end before the folder is cleared;
        // otherwise the old data would land in the new round.
        Restart();
        std::filesystem::remove_all(DataFolder());
        LocalPrefs::Data().SetString("DaySaveData", "5");
        UserPrefs::Save();
        LocalPrefs::Data().SetString("DaySaveData", "6");
        UserPrefs::Save();
        EXPECT_THAT(Content(previous), HasSubstr(R"("values":["5"])"));
        Restart();  // The game quits, and leaves the file encrypted; the plain one is now the save before.
        EXPECT_THAT(Content(previous), HasSubstr(R"("values":["6"])"));

        const char* damagedName = damage == Damage::FlippedBit ? ENCRYPTED : PLAIN;
        std::string damaged = Content(ENCRYPTED);
        if (damage == Damage::FlippedBit) damaged[3] = static_cast<char>(damaged[3] ^ 0x04);
        if (damage == Damage::CutShort) damaged = R"({"enableEncryption":true,"strings":{"keys":["DaySave)";
        // DaySaveData does pair with "7" here, yet "6" is expected below: a whole save before is
        // preferred to a newer store that reads in part.
        if (damage == Damage::ListsDisagree)
            damaged = StoreFile(R"("strings":{"keys":["DaySaveData","Earning"],"values":["7"]})");
        // A sound encrypted file would be loaded in place of the damaged plain one, and the save
        // before would not be asked.
        if (damage != Damage::FlippedBit) std::filesystem::remove(DataPath(ENCRYPTED));
        Put(damagedName, damaged);

        LocalPrefs& prefs = LocalPrefs::Data();
        // Printed with a failure to tell the round: 0, 1 or 2 in the order of the enum.
        const int asked = static_cast<int>(damage);
        EXPECT_EQ(prefs.GetString("DaySaveData"), "6") << asked;
        EXPECT_TRUE(prefs.RestoredPrevious() && prefs.LoadedStoredData()) << asked;
        EXPECT_THAT(prefs.DamagedEntries(), testing::IsEmpty()) << asked;
        ASSERT_EQ(prefs.FilesKeptAside().size(), 1u) << asked;
        EXPECT_EQ(Content(prefs.FilesKeptAside()[0].substr(DataFolder().size() + 1)), damaged) << asked;
        // In place at once, so that the next start finds it.
        EXPECT_THAT(Content(PLAIN), HasSubstr(R"("values":["6"])")) << asked;
        EXPECT_FALSE(Exists(ENCRYPTED)) << asked;
    }
}

// The save before may be replaced only by a store that is sound, and only when the new write
// succeeds. Day 5 must therefore survive a save that fails and two saves over a damaged file.
TEST_F(PlayerData, NeitherAFullDiskNorADamagedStoreCostsTheSaveBefore) {
    const std::string previous = PLAIN + std::string(".previous");
    for (const char* day : {"5", "6"}) {
        LocalPrefs::Data().SetString("DaySaveData", day);
        UserPrefs::Save();
    }
    const std::string dayFive = Content(previous);
    ASSERT_THAT(dayFive, HasSubstr(R"("values":["5"])"));
    {
        // Writes fail while this object lives; the closing brace gives the disk back.
        const FullDisk full;
        LocalPrefs::Data().SetString("DaySaveData", "7");
        EXPECT_FALSE(LocalPrefs::Data().Save("PlayerData"));
    }
    EXPECT_EQ(Content(previous), dayFive);
    EXPECT_THAT(Content(PLAIN), HasSubstr(R"("values":["6"])"));

    for (const bool encrypt : {false, true}) {
        // Changes the file behind the loaded store, which keeps its data in memory. The save then
        // finds a damaged file to replace, and must not move that one into the place of day 5.
        Put(PLAIN, R"({"strings":{"keys":["DaySaveData"],"values":[]}})");
        ASSERT_TRUE(LocalPrefs::Data().Save("PlayerData", encrypt));
        EXPECT_EQ(Content(previous), dayFive) << encrypt;
    }
}

// Where a second name for the file cannot be made, the save before has to be a real copy, which
// takes room. If there is none, the save must fail before it touches either file.
TEST_F(PlayerData, OnADiskWithoutSecondNamesTooFullForACopyTheSaveFailsAndKeepsBoth) {
    const std::string previous = PLAIN + std::string(".previous");
    // The codes with which making a hard link fails: EXDEV across file systems, EPERM where the
    // file system has no hard links.
    for (const int error : {EXDEV, EPERM}) {
        for (const bool encrypt : {false, true}) {
            Restart();
            std::filesystem::remove_all(DataFolder());
            for (const char* day : {"2", "3"}) {
                LocalPrefs::Data().SetString("DaySaveData", day);
                UserPrefs::Save();
            }
            // More than the room left, as a store of a long game is.
            Put(PLAIN, Content(PLAIN) + std::string(8192, ' '));
            const std::string dayThree = Content(PLAIN);
            const std::string dayTwo = Content(previous);
            const std::string asked = Format("{0}, {1}", error, encrypt ? "encrypted" : "plain");
            {
                const NearlyFullDiskWithoutHardLinks nearlyFull(error, 4096);
                LocalPrefs::Data().SetString("DaySaveData", "4");
                EXPECT_FALSE(LocalPrefs::Data().Save("PlayerData", encrypt)) << asked;
            }
            // Compared inside EXPECT_TRUE so that a failure does not print thousands of spaces.
            EXPECT_TRUE(Content(PLAIN) == dayThree) << asked;
            EXPECT_EQ(Content(previous), dayTwo) << asked;
            // The encrypted round must not leave a half-written file behind either.
            EXPECT_FALSE(Exists(ENCRYPTED)) << asked;

            // With room again, day 3 becomes the save before.
            ASSERT_TRUE(LocalPrefs::Data().Save("PlayerData", encrypt)) << asked;
            // The second attempt saves day 4 from memory, where it stayed after the failure, and
            // the padded day 3 moves to the save before.
            EXPECT_TRUE(Content(previous) == dayThree) << asked;
        }
    }
}

// A save that puts a new file in the place of the name would turn the link into an ordinary file,
// and the folder it points to would stop being updated. Both forms therefore have to be written
// through the link, whatever its name says.
TEST_F(PlayerData, AStoreThatIsALinkGoesOnBeingSavedWhereTheLinkPointsInEitherForm) {
    // The player links the store as the game left it: plain while it ran, encrypted after it quit.
    for (const char* linked : {PLAIN, ENCRYPTED}) {
        Restart();
        std::filesystem::remove_all(DataFolder());
        const TemporaryFolder synced;
        const std::string kept = synced.Path() + '/' + linked;
        LocalPrefs::Data().SetString("DaySaveData", "4");
        UserPrefs::Save();
        // This compares pointers, not text. It works because the loop takes its values from the
        // two constants themselves.
        if (linked == ENCRYPTED) Restart();
        // A rename works only within one file system, so the temporary folder and the data folder
        // have to share one.
        std::filesystem::rename(DataPath(linked), kept);
        std::filesystem::create_symlink(kept, DataPath(linked));

        // Two sessions, each saving while it runs and on quitting.
        for (const char* day : {"5", "6"}) {
            LocalPrefs::Data().SetString("DaySaveData", day);
            UserPrefs::Save();
            Restart();
            EXPECT_TRUE(std::filesystem::is_symlink(DataPath(linked))) << linked << " after day " << day;
        }
        EXPECT_EQ(LocalPrefs::Data().GetString("DaySaveData"), "6") << linked;
        // A second variant beside the link would leave two stores to choose from at the next load.
        EXPECT_FALSE(Exists(linked == PLAIN ? ENCRYPTED : PLAIN)) << linked;
        // As the game quit, encrypted.
        EXPECT_THAT(Rijndael::FromSettings().Decrypt(*ReadFile(kept)), HasSubstr(R"("values":["6"])")) << linked;
        // While it runs, the plain form goes there too.
        LocalPrefs::Data().SetString("DaySaveData", "7");
        UserPrefs::Save();
        EXPECT_THAT(*ReadFile(kept), HasSubstr(R"("values":["7"])")) << linked;
        // The save before is an ordinary file in the data folder and is not kept through a link.
        EXPECT_FALSE(std::filesystem::is_symlink(DataPath(PLAIN + std::string(".previous")))) << linked;
    }
}

TEST_F(PlayerData, AStoreMissingBesideASoundSaveBeforeBringsThatBack) {
    const std::string previous = PLAIN + std::string(".previous");
    for (const char* day : {"5", "6"}) {
        LocalPrefs::Data().SetString("DaySaveData", day);
        UserPrefs::Save();
    }
    // Day 6 goes with this file; the save before holds day 5, which is the best that can come
    // back.
    std::filesystem::remove(DataPath(PLAIN));

    // The shared store still has day 6 in memory, so a separate instance is needed to read the
    // disk.
    LocalPrefs prefs;
    prefs.Load("PlayerData", false);
    EXPECT_EQ(prefs.GetString("DaySaveData"), "5");
    EXPECT_TRUE(prefs.RestoredMissingFile() && prefs.RestoredPrevious() && prefs.LoadedStoredData());
    EXPECT_THAT(Content(PLAIN), HasSubstr(R"("values":["5"])"));
    // The save before is copied into place, not moved, so it is still there if the store is lost
    // again.
    EXPECT_THAT(Content(previous), HasSubstr(R"("values":["5"])"));

    // A save before that cannot be read either is kept aside, and the business starts afresh.
    std::filesystem::remove(DataPath(PLAIN));
    Put(previous, "{torn");
    // The same instance loads a second time, and its reports must describe this load alone: the
    // flags of the first are false again.
    prefs.Load("PlayerData", false);
    EXPECT_EQ(prefs.GetString("DaySaveData"), "");
    EXPECT_FALSE(prefs.RestoredMissingFile() || prefs.LoadedStoredData());
    ASSERT_EQ(prefs.FilesKeptAside().size(), 1u);
    EXPECT_THAT(prefs.FilesKeptAside()[0], testing::StartsWith(DataPath(previous) + ".damaged-"));
}

// All four contents are valid JSON, so a check of the syntax would let them pass and the player
// would start with empty tables. A table without its list of values counts as lacking too.
TEST_F(PlayerData, AStoreThatLacksAnyOfItsTablesIsDamagedAndTheSaveBeforeComesBackUnharmed) {
    const std::string previous = PLAIN + std::string(".previous");
    const std::string noStrings = Edited(EMPTY_STORE, "", {"strings"});
    const std::string noValues = StoreFile(R"("strings":{"keys":["DaySaveData"]})");
    const std::string strings = R"({"strings":{"keys":[],"values":[]}})";
    for (const std::string& damaged : {std::string("{}"), strings, noStrings, noValues}) {
        for (const bool encrypted : {false, true}) {
            Restart();
            std::filesystem::remove_all(DataFolder());
            LocalPrefs::Data().SetString("DaySaveData", R"({"currentDay":3})");
            UserPrefs::Save();
            const std::string before = Content(PLAIN);
            Restart();
            std::filesystem::remove(DataPath(ENCRYPTED));
            // Written out again so that the save before has known bytes, which the last two checks
            // compare exactly.
            Put(previous, before);
            // In the encrypted round the bytes lie under the plain name, so the missing tables can
            // be noticed only after decryption.
            Put(PLAIN, encrypted ? *Rijndael::FromSettings().Encrypt(damaged) : damaged);
            const std::string name = damaged + (encrypted ? " encrypted" : "");

            LocalPrefs& prefs = LocalPrefs::Data();
            EXPECT_EQ(prefs.GetString("DaySaveData"), R"({"currentDay":3})") << name;
            EXPECT_TRUE(prefs.RestoredPrevious()) << name;
            EXPECT_THAT(TakeDamaged(PLAIN), testing::SizeIs(1)) << name;
            EXPECT_EQ(Content(PLAIN), before) << name;
            EXPECT_EQ(Content(previous), before) << name;
        }
    }
}

// Here the store itself is well formed, and the loss shows only beside the save before. A model
// that is absent or an empty string comes back if the store holds some other model. If it holds
// none, it is taken as new or reset and stays as it is.
TEST_F(PlayerData, AModelThatTheSaveBeforeHoldsAndTheStoreLostComesBackAndIsSavedAtOnce) {
    const std::string previous = PLAIN + std::string(".previous");
    const std::string before =
        StoreFile(R"("strings":{"keys":["DaySaveData","EarningSaveData"],"values":["{\"currentDay\":3}","{}"]})");
    struct Case {
        std::string store;
        bool restored;
    };
    const Case cases[] = {
        {StoreFile(R"("strings":{"keys":["EarningSaveData"],"values":["{}"]})"), true},
        {StoreFile(R"("strings":{"keys":["DaySaveData","EarningSaveData"],"values":["","{}"]})"), true},
        // A new business, or one that was reset, holds no model at all.
        {StoreFile(R"("strings":{"keys":["DaySaveData"],"values":[""]})"), false},
        {EMPTY_STORE, false},
    };
    for (const Case& test : cases) {
        Restart();
        std::filesystem::remove_all(DataFolder());
        Put(PLAIN, test.store);
        // Every case has the same save before with day 3 to offer, so the cases differ in the
        // store alone.
        Put(previous, before);
        LocalPrefs& prefs = LocalPrefs::Data();
        EXPECT_EQ(prefs.GetString("DaySaveData"), test.restored ? R"({"currentDay":3})" : "") << test.store;
        if (!test.restored) {
            EXPECT_THAT(prefs.RestoredEntries(), testing::IsEmpty()) << test.store;
            // Unchanged bytes show that nothing was restored and nothing was written.
            EXPECT_EQ(Content(PLAIN), test.store) << test.store;
            continue;
        }
        EXPECT_THAT(prefs.RestoredEntries(), ElementsAre("DaySaveData")) << test.store;
        // The store was readable, yet its earlier content is kept aside before the restored one
        // replaces it.
        EXPECT_THAT(TakeDamaged(PLAIN), ElementsAre(test.store)) << test.store;
        // The backslashes are part of the text sought: a model is JSON inside a JSON string, so
        // its quotes are escaped in the file.
        EXPECT_THAT(Content(PLAIN), HasSubstr(R"({\"currentDay\":3})")) << test.store;
    }
}

// The last resort, with no encrypted file and a damaged save before. Keys and values pair from the
// front: "6" goes to the first of three keys, and the other two are reported as damaged. The
// surplus value in the ints has no key and so no name to report.
TEST_F(PlayerData, WithoutASoundSaveBeforeAStoreWhoseListsDisagreeKeepsWhatPairs) {
    const std::string stored = StoreFile(R"("strings":{"keys":["DaySaveData","EarningSaveData","AreaSaveData"],)"
                                         R"("values":["6"]},"ints":{"keys":["coins"],"values":[1,2]})");
    Put(PLAIN, stored);
    Put(PLAIN + std::string(".previous"), "{damaged too");
    const LogCapture log(LogLevel::Error);
    LocalPrefs& prefs = LocalPrefs::Data();
    EXPECT_EQ(prefs.GetString("DaySaveData"), "6");
    EXPECT_FALSE(prefs.Table<std::string>().ContainsKey("EarningSaveData"));
    EXPECT_FALSE(prefs.RestoredPrevious());
    EXPECT_TRUE(prefs.ReadInPart());
    EXPECT_THAT(prefs.DamagedEntries(), ElementsAre("EarningSaveData", "AreaSaveData"));
    EXPECT_TRUE(log.Has("keys without values"));
    EXPECT_THAT(TakeDamaged(PLAIN), ElementsAre(stored));
}

// Fixes the order of preference. A whole encrypted store beats a plain one that reads in part, and
// also a sound save before: "6" is loaded, not "7" or "5". What pairs of the plain file is used
// when nothing whole is left.
TEST_F(PlayerData, APlainStoreWhoseListsDisagreeGivesWayToAWholeEncryptedOne) {
    // A quit left the store encrypted, and a plain file that reads in part lies beside it; the save before is older, or
    // damaged, or gone.
    const std::string previous = PLAIN + std::string(".previous");
    const std::string incomplete = StoreFile(R"("strings":{"keys":["DaySaveData","EarningSaveData"],"values":["7"]})");
    for (const std::string& before :
         {StoreFile(R"("strings":{"keys":["DaySaveData"],"values":["5"]})"), std::string("{damaged"), std::string()}) {
        Restart();
        std::filesystem::remove_all(DataFolder());
        LocalPrefs::Data().SetString("DaySaveData", "6");
        UserPrefs::Save();
        Restart();
        ASSERT_TRUE(Exists(ENCRYPTED));
        Put(PLAIN, incomplete);
        // Quitting left a save before of its own, which has to go so that the round starts with
        // the one it names. An empty string stands for none.
        std::filesystem::remove(DataPath(previous));
        if (!before.empty()) Put(previous, before);

        LocalPrefs& prefs = LocalPrefs::Data();
        EXPECT_EQ(prefs.GetString("DaySaveData"), "6") << before;
        EXPECT_TRUE(prefs.LoadedStoredData()) << before;
        EXPECT_FALSE(prefs.RestoredPrevious() || prefs.ReadInPart()) << before;
        EXPECT_THAT(prefs.DamagedEntries(), testing::IsEmpty()) << before;
        EXPECT_THAT(TakeDamaged(PLAIN), ElementsAre(incomplete)) << before;
        UserPrefs::Save();
        EXPECT_THAT(Content(PLAIN), HasSubstr(R"("values":["6"])")) << before;
    }

    // Neither is whole: what pairs of the plain one is kept, and the encrypted one is kept aside, not deleted.
    Restart();
    std::string flipped = Content(ENCRYPTED);
    flipped[3] = static_cast<char>(flipped[3] ^ 0x04);
    Put(ENCRYPTED, flipped);
    Put(PLAIN, incomplete);
    std::filesystem::remove(DataPath(previous));
    // DaySaveData pairs with "7", the first of the plain file's two keys with its single value.
    EXPECT_EQ(LocalPrefs::Data().GetString("DaySaveData"), "7");
    EXPECT_TRUE(LocalPrefs::Data().ReadInPart());
    EXPECT_THAT(TakeDamaged(ENCRYPTED), ElementsAre(flipped));
}

// Traced through: b, a and c hold 7, and reading the absent key "read" adds it with its default 8.
// Renaming takes the first 7, which is b, and puts z at the end: a, c, read, z. Removing one 7
// takes a, and removing all takes c and z.
TEST_F(PlayerData, KeysAreFoundRenamedAndRemovedByValueInTheOrderAdded) {
    LocalPrefs prefs;
    for (const char* key : {"b", "a", "c"}) prefs.Set(key, 7);
    EXPECT_EQ(prefs.Get("read", 8), 8);
    EXPECT_EQ(prefs.ChangeKeyByValue(7, "z"), "z");
    EXPECT_TRUE(prefs.RemoveKeyByValue(7));
    EXPECT_THAT(prefs.Table<int>().AllKeys(), ElementsAre("c", "read", "z"));
    EXPECT_TRUE(prefs.RemoveKeysByValue(7));
    EXPECT_THAT(prefs.Table<int>().AllValues(), ElementsAre(8));
}

// Gives the tests three controllers over the same store. Begin is separate from the constructor
// because a test that calls Restart has to spawn the controllers again for the next session.
class SaveControllers : public FilesTest {
protected:
    SaveControllers() { Begin(); }

    static void Begin() {
        Compose([] {
            Spawn<Test_SaveController_02>();
            Spawn<Test_SaveController_04>();
            Spawn<Test_SaveController_05>();
        });
    }
    static std::string Stored(std::string_view key) { return LocalPrefs::Data().GetString(key); }
};

TEST_F(SaveControllers, WriteTheirModelThroughAndLoadItInTheNextRun) {
    Test_SaveController_02::Instance()->SetData({3, 0.5f});
    Step();  // The file is written when the frame ends.
    EXPECT_THAT(Content(PLAIN), HasSubstr(R"("values":["{\"IntegerValue\":3,\"FloatValue\":0.5}")"));

    auto& setter = Spawn<Test_SaveController_Setter>();
    setter.AddRandomTypeFourData();
    setter.AddRandomTypeFiveData();
    Test_SaveController_05::Instance()->Add({.Name = "kept"});
    // The data is random, so the stored text is held here and compared with what the loaded model
    // writes in the next session.
    const std::string nested = Stored("TypeFour");
    Restart();
    Begin();

    EXPECT_EQ(Test_SaveController_04::Instance()->Data.DataList.size(), 3u);
    EXPECT_EQ(ToJson(Test_SaveController_04::Instance()->Data).Compact(), nested);
    auto& list = *Test_SaveController_05::Instance();
    // Takes out the random entry, which was added first, and leaves "kept". The stored text
    // follows at once, without a Step.
    list.Remove(list.Data.at(0).Name);
    EXPECT_EQ(Stored("MosselVisual"),
              R"([{"HasChanged":false,"HatID":0,"FaceID":0,"Color":"","Name":"kept","HasNameChanged":false}])");
}

// On a busy disk each flush can take a good part of a second: the frame that saves goes on without waiting for it, and
// the file holds its old content until the new is whole.
TEST_F(SaveControllers, AFrameThatSavesNeverWaitsForTheDisk) {
    auto& controller = *Test_SaveController_02::Instance();
    controller.SetData({3, 0.5f});
    Step();
    // Content is read before flushes are held; it is the state the file has to keep until the next
    // write is complete.
    const std::string three = Content(PLAIN);
    // As it stands on disk, without waiting for the writer.
    const auto onDisk = [](const char* name) { return *ReadFile(DataPath(name)); };
    {
        HeldFlushes held;
        controller.SetData({4, 1});
        Step();
        ASSERT_EQ(held.OnThisThread(), 0);
        // The write of 4 has to be under way before 5, 6 and 7 come. Otherwise a later frame could
        // replace it while it still waited, and 4 would not end up as the save before.
        held.WaitUntilOneIsHeld();
        // Each frame's change only replaces what waits behind the write that the disk holds up.
        for (const int frame : {5, 6, 7}) {
            controller.SetData({frame, 1});
            Step();
        }
        EXPECT_EQ(held.OnThisThread(), 0);
        EXPECT_EQ(onDisk(PLAIN), three);
        // A save that is still waiting counts as successful until a failure is known.
        EXPECT_TRUE(LocalPrefs::Data().LastSave());
        // Starts while the write of 4 is held. The single write counted shows that 5 and 6 got
        // none of their own; 7 replaced them in the queue.
        const FlushRecord record;
        held.Release();
        FileWriter::Get().WaitUntilIdle();
        EXPECT_EQ(record.WritesOf(DataPath(PLAIN)), 1);
    }
    EXPECT_THAT(onDisk(PLAIN), HasSubstr(R"(\"IntegerValue\":7)"));
    EXPECT_THAT(onDisk("PlayerData.xg.previous"), HasSubstr(R"(\"IntegerValue\":4)"));
}

TEST_F(SaveControllers, AWriteThatFailsIsToldAsTheNextFrameBeginsAndWhatWaitsIsWrittenOnQuitting) {
    auto& controller = *Test_SaveController_02::Instance();
    {
        const FullDisk full;
        controller.SetData({4, 1});
        Step();
        FileWriter::Get().WaitUntilIdle();
        // The order matters: the first Step hands over the write, waiting lets it fail, and the
        // second Step brings the failure back to the store. Without the second one LastSave would
        // not have heard of it.
        Step();
        EXPECT_FALSE(LocalPrefs::Data().LastSave());
    }
    controller.SetData({5, 1});
    Step();
    FileWriter::Get().WaitUntilIdle();
    Step();
    EXPECT_TRUE(LocalPrefs::Data().LastSave());
    EXPECT_THAT(Content(PLAIN), HasSubstr(R"(\"IntegerValue\":5)"));

    controller.SetData({6, 1});
    Step();
    // Nobody waits for the writer here, so quitting itself has to finish the write of 6.
    Restart();
    Begin();
    EXPECT_EQ(Test_SaveController_02::Instance()->Data.IntegerValue, 6);
}

// One field of the wrong type makes the whole model new: IntegerValue is 0 although its 3 could be
// read. The store file is copied aside with the bad text, so that it is not lost when the model is
// next saved.
TEST_F(SaveControllers, ADamagedModelLoadsAsANewOneAndAResetLeavesLiveModelsAlone) {
    auto& controller = *Test_SaveController_02::Instance();
    LocalPrefs::Data().SetString("TypeTwo", R"({"IntegerValue":3,"FloatValue":"x"})");
    const LogCapture log(LogLevel::Error);
    controller.Load();
    EXPECT_EQ(controller.Data.IntegerValue, 0);
    EXPECT_THAT(LocalPrefs::Data().DamagedEntries(), ElementsAre("TypeTwo"));
    EXPECT_TRUE(log.Has("The saved TypeTwo could not be read"));
    std::string copy;
    for (const auto& entry : std::filesystem::directory_iterator(DataFolder())) {
        if (entry.path().filename().native().starts_with("PlayerData.xg.damaged-")) copy = entry.path().filename();
    }
    EXPECT_THAT(Content(copy), HasSubstr(R"(\"FloatValue\":\"x\")"));

    controller.SetData({4, 1});
    // The reset empties the store but not the models in memory, so the controller still has 4.
    // DeleteData then resets the model and stores its default.
    Spawn<MasterSaveController>().OnResetGameData();
    EXPECT_EQ(Content(PLAIN), EMPTY_STORE);
    EXPECT_EQ(controller.Data.IntegerValue, 4);
    controller.DeleteData();
    EXPECT_EQ(Stored("TypeTwo"), R"({"IntegerValue":0,"FloatValue":0.0})");
}

TEST_F(SaveControllers, ADamagedModelComesBackAsTheSaveBeforeHeldItWhenThatReads) {
    Test_SaveController_02::Instance()->SetData({3, 0.5f});
    Test_SaveController_02::Instance()->SetData({4, 1});
    // Puts a second model into the store, so that restoring one of them can be told from restoring
    // the whole file.
    Test_SaveController_04::Instance()->SetData({});
    Step();
    const std::string whole = Content(PLAIN);
    Restart();  // The game quits, and the plain file, the newest, becomes the save before.
    std::string damaged = whole;
    const std::string_view written = R"(\"FloatValue\":1.0)";
    // The new text opens an inner string that is not closed. Its quote is escaped, so the store
    // around it still parses, and the damage comes to light when the controller reads its model.
    damaged.replace(damaged.find(written), written.size(), R"(\"FloatValue\":\"x)");
    Put(PLAIN, damaged);

    const LogCapture log(LogLevel::Error);
    // Spawning the controllers loads their models, so the log capture has to exist by now.
    Begin();
    EXPECT_EQ(Test_SaveController_02::Instance()->Data.IntegerValue, 4);
    EXPECT_EQ(Test_SaveController_02::Instance()->Data.FloatValue, 1);
    EXPECT_THAT(LocalPrefs::Data().RestoredEntries(), ElementsAre("TypeTwo"));
    EXPECT_THAT(LocalPrefs::Data().DamagedEntries(), testing::IsEmpty());
    EXPECT_TRUE(log.Has("The saved TypeTwo could not be read and came back as the save before held it"));
    EXPECT_THAT(TakeDamaged(PLAIN), ElementsAre(HasSubstr(R"(\"FloatValue\":\"x)")));
}

TEST_F(SaveControllers, ListsSkipPartsThatAreEmptyOrNoNumber) {
    // Read as numbers, both the empty part and "x" are skipped; read as strings, only the empty
    // one is.
    DataSave::SaveList<std::string>(PrefType::TypeOne, {"1", "", "x", "2"});
    EXPECT_THAT(DataSave::GetList<int>(PrefType::TypeOne), ElementsAre(1, 2));
    EXPECT_THAT(DataSave::GetList<std::string>(PrefType::TypeOne), ElementsAre("1", "x", "2"));
    DataSave::SaveList<float>(PrefType::TypeOne, {0.1f, 2});
    EXPECT_THAT(DataSave::GetList<float>(PrefType::TypeOne), ElementsAre(0.1f, 2));
}

// The lists are read back as strings to see the stored text itself: 0.1f has to appear as 0.1,
// without the digits that its binary value would add.
TEST_F(SaveControllers, ListsWriteEachNumberInItsShortestForm) {
    DataSave::SaveList<float>(PrefType::TypeOne, {0.1f, 2, -0.5f});
    EXPECT_THAT(DataSave::GetList<std::string>(PrefType::TypeOne), ElementsAre("0.1", "2", "-0.5"));
    DataSave::SaveList<double>(PrefType::TypeOne, {1e21, 3});
    EXPECT_THAT(DataSave::GetList<std::string>(PrefType::TypeOne), ElementsAre("1e+21", "3"));
}

}  // namespace

}  // namespace game
