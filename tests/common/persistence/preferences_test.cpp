/*
 * Checks the settings file through whole sessions: seeding, damage, recovery and the parsing of
 * numbers. Spawn<Save>() reads the file or seeds it, the static Save functions read and write
 * single keys, and Restart ends the session so that the next Spawn reads the disk again. Each
 * write moves the content before it to a .previous file, which recovery draws on. A recovery
 * leaves a note for the player and the damaged file beside the new one, and the tests collect
 * both. JsonPlayerPrefs is also used directly where the seeded keys would be in the way.
 */
#include <filesystem>

#include "common/frontend/localization/language.h"
#include "common/persistence/files/mini_game_storage.h"
#include "common/persistence/files/player_notes.h"
#include "common/persistence/files_test.h"
#include "common/persistence/preferences/save.h"
#include "engine/storage/json_record.h"
#include "engine/storage/key_value_store.h"

namespace game {
namespace {

using Preferences = FilesTest;

constexpr const char* FILE_NAME = "Preferences.json";
// The values are strings even where they are numbers, and a bare number in their place counts as
// damage. The file ends with a line break that this text lacks, so the comparisons with the file
// add it.
const std::string FIRST_RUN =
    R"({"playerPrefs":[{"key":"firstTime","value":"0"},{"key":"TutorialToggle","value":"1"},{"key":"Language","value":"4"}]})";

TEST_F(Preferences, AFirstRunSeedsTheFileAndSoDoesADamagedOne) {
    Spawn<Save>();
    EXPECT_EQ(Content(FILE_NAME), FIRST_RUN + '\n');

    std::vector<std::string> damaged = DamagedFiles();
    // Valid JSON with the right keys, but with a number where the game writes a string.
    damaged.emplace_back(R"({"playerPrefs":[{"key":"Language","value":0}]})");
    for (const std::string& content : damaged) {
        Restart();
        Put(FILE_NAME, content);
        const LogCapture log(LogLevel::Error);
        Spawn<Save>();
        // The seeded text is shorter than 200 characters, so the cut loses nothing of it and keeps
        // a failure from printing a huge file.
        EXPECT_EQ(Content(FILE_NAME).substr(0, 200), FIRST_RUN + '\n') << content.substr(0, 40);
        EXPECT_TRUE(log.Has("could not be read")) << content.substr(0, 40);
        const std::vector<std::string> aside = TakeDamaged(FILE_NAME);
        ASSERT_EQ(aside.size(), 1u) << content.substr(0, 40);
        // One is too large to read back through `Content`.
        if (content.size() <= MAX_FILE_BYTES) {
            EXPECT_EQ(aside[0], content);
        }
    }
}

// Two sources are combined. The language is taken from the damaged text if a valid one can be
// found there, even when the text is no JSON; the rest comes from the save before or, without one,
// from the defaults. In the first case language 8 is from the damaged file and volume 0.3 from the
// save before, whose own language is 3.
TEST_F(Preferences, ADamagedFileGivesBackTheSettingsSavedBeforeOrAtLeastItsLanguageAndThePlayerIsTold) {
    constexpr const char* RESTORED = "Your settings could not be read, so those saved before them came back.";
    constexpr const char* AFRESH = "Your settings could not be read and start afresh.";
    struct Case {
        std::string damaged;
        bool withPrevious;
        int language;
        float volume;
        const char* told;
    };
    const std::string cutShort =
        R"({"playerPrefs":[{"key":"firstTime","value":"0"},{"key":"Language","value":"8"},{"key":"MasterVo)";
    const Case cases[] = {
        // The damaged file is newer than the save before, and its language counts.
        {cutShort, true, 8, 0.3f, RESTORED},
        {cutShort, false, 8, 1, AFRESH},
        {"\xff\x01{ \"key\" : \"Language\" ,\n \"value\" : \"3\" }", false, 3, 1, AFRESH},
        {R"({"playerPrefs":[{"key":"Language","value":"99"},{"key":"Language","value":"x"},{"key":"Language")", false,
         language::DEFAULT, 1, AFRESH},
        {"", false, language::DEFAULT, 1, AFRESH},
        {R"({"playerPrefs":[{"key":"Language","value":3}]})", true, 3, 0.3f, RESTORED},
        // What parses but lacks what the game writes: the list, an entry's key or value, or a seeded key.
        {"{}", true, 3, 0.3f, RESTORED},
        {R"({"playerPrefs":[]})", true, 3, 0.3f, RESTORED},
        {R"({"playerPrefs":[{"key":"firstTime","value":"0"}]})", true, 3, 0.3f, RESTORED},
        {R"({"playerPrefs":[{"value":"3"}]})", true, 3, 0.3f, RESTORED},
    };
    for (const Case& test : cases) {
        Restart();
        std::filesystem::remove_all(DataFolder());
        Spawn<Save>();
        Save::WriteInt(pref_keys::LANGUAGE, 3);
        Save::WriteFloat(pref_keys::MASTER_VOLUME, 0.3f);
        // The second write of the volume moves 0.3 into the save before. The current file has 0.2,
        // which is overwritten below, so a volume of 0.3 can come only from the save before.
        Save::WriteFloat(pref_keys::MASTER_VOLUME, 0.2f);
        Restart();
        Put(FILE_NAME, test.damaged);
        if (!test.withPrevious) std::filesystem::remove(DataPath("Preferences.json.previous"));

        Spawn<Save>();
        const std::string name = test.damaged.substr(0, 30);
        EXPECT_EQ(Save::ReadInt(pref_keys::LANGUAGE, -1), test.language) << name;
        EXPECT_EQ(Save::ReadFloat(pref_keys::MASTER_VOLUME, 1), test.volume) << name;
        EXPECT_THAT(TakeDamaged(FILE_NAME), testing::ElementsAre(test.damaged)) << name;
        const std::vector<std::string> notes = TakeNotesForPlayer();
        ASSERT_EQ(notes.size(), 1u) << name;
        EXPECT_THAT(notes[0], testing::StartsWith(
                                  Format("{0} The damaged file was kept as Preferences.json.damaged-", test.told)))
            << name;
        // The recovered settings must already be on disk: the next start reads the same language
        // and has nothing to tell the player.
        Restart();
        Spawn<Save>();
        EXPECT_EQ(Save::ReadInt(pref_keys::LANGUAGE, -1), test.language) << name;
        EXPECT_THAT(TakeNotesForPlayer(), testing::IsEmpty()) << name;
    }
}

// The file parses and has all its keys, but one value lies outside what the settings offer. That
// makes the whole file damaged, and every setting returns to the save before, not just the odd
// one.
TEST_F(Preferences, AChoiceThatNoSettingGivesIsADamagedFileAndTheSettingsSavedBeforeComeBack) {
    constexpr int SPANISH = 2;
    // Each value, under each key; the rest of the file as the game writes it.
    const std::pair<std::string_view, std::vector<std::string>> odd[] = {
        {pref_keys::LANGUAGE, {"99", "13", "-1", "abc", "2.5", "", "1e400", "4294967300"}},
        {pref_keys::TUTORIAL_TOGGLE, {"2", "-1", "on", ""}},
        {pref_keys::FIRST_TIME, {"1", "-1", "yes"}},
        {pref_keys::SCREEN_RESOLUTION_INDEX, {"6", "-2", "99", "1.5"}},
    };
    for (const auto& [key, values] : odd) {
        for (const std::string& value : values) {
            Restart();
            std::filesystem::remove_all(DataFolder());
            Spawn<Save>();
            Save::WriteInt(pref_keys::LANGUAGE, SPANISH);
            // Needed in every round, because the resolution is not among the seeded keys and the
            // search below expects to find the key it changes.
            Save::WriteInt(pref_keys::SCREEN_RESOLUTION_INDEX, 2);
            Save::WriteFloat(pref_keys::MASTER_VOLUME, 0.3f);
            // The file that is damaged below; the save before holds the rest as it was.
            Save::WriteFloat(pref_keys::MASTER_VOLUME, 0.2f);
            Restart();
            // Changing one value in the parsed entries leaves the rest as the game wrote it, so
            // that value is the sole reason for rejection.
            JsonPlayerPrefs::Entries entries = *ParseWholeRecord<JsonPlayerPrefs::Entries>(Content(FILE_NAME));
            std::ranges::find(entries.playerPrefs, key, &JsonPlayerPrefs::PlayerPref::key)->value = value;
            const std::string damaged = ToJson(entries).Compact() + '\n';
            Put(FILE_NAME, damaged);

            Spawn<Save>();
            const std::string name = Format("{0} {1}", key, value);
            EXPECT_EQ(Save::ReadInt(pref_keys::LANGUAGE, -1), SPANISH) << name;
            EXPECT_EQ(Save::ReadInt(pref_keys::TUTORIAL_TOGGLE, -1), 1) << name;
            EXPECT_EQ(Save::ReadInt(pref_keys::SCREEN_RESOLUTION_INDEX, -1), 2) << name;
            EXPECT_EQ(Save::ReadFloat(pref_keys::MASTER_VOLUME, 1), 0.3f) << name;
            EXPECT_THAT(TakeDamaged(FILE_NAME), testing::ElementsAre(damaged)) << name;
            EXPECT_THAT(TakeNotesForPlayer(), testing::ElementsAre(testing::StartsWith(
                                                  "Your settings could not be read, so those saved before them came "
                                                  "back. The damaged file was kept as Preferences.json.damaged-")))
                << name;
        }
    }

    // Every choice that the settings give, and a size not chosen yet, reads as it is.
    for (const auto& [key, lowest, highest] :
         {std::tuple(pref_keys::LANGUAGE, 0, 12), std::tuple(pref_keys::TUTORIAL_TOGGLE, 0, 1),
          std::tuple(pref_keys::FIRST_TIME, 0, 0), std::tuple(pref_keys::SCREEN_RESOLUTION_INDEX, -1, 5)}) {
        // Both ends count: languages 0 to 12, with 13 rejected above, and resolutions -1 to 5,
        // with 6 rejected.
        for (int value = lowest; value <= highest; ++value) {
            Restart();
            Spawn<Save>();
            Save::WriteInt(key, value);
            Restart();
            Spawn<Save>();
            // The default -7 lies outside all four ranges, so a key that was lost cannot pass for
            // one that was read.
            EXPECT_EQ(Save::ReadInt(key, -7), value) << key;
            EXPECT_THAT(TakeNotesForPlayer(), testing::IsEmpty()) << key << ' ' << value;
            EXPECT_THAT(TakeDamaged(FILE_NAME), testing::IsEmpty()) << key << ' ' << value;
        }
    }
}

// Seeded keys may be missing when there is no save before: the file is completed without a note or
// a copy aside. With a save before, a file that lacks them counts as damaged.
TEST_F(Preferences, AFirstRunWritesTheSeededKeysOneByOneAndAResetWritesThemAgain) {
    // As the vending game's first start leaves it, with no save before.
    Put(FILE_NAME, R"({"playerPrefs":[{"key":"Language","value":"3"}]})");
    Spawn<Save>();
    Save::WriteInt(pref_keys::VSYNC, 0);
    Save::Instance()->ResetPreferences();
    EXPECT_EQ(Content(FILE_NAME), FIRST_RUN + '\n');
    Restart();
    Spawn<Save>();
    // The default 1 comes back because the reset dropped the key. A 0 would mean that the value
    // from before the reset had returned.
    EXPECT_EQ(Save::ReadInt(pref_keys::VSYNC, 1), 1);
    EXPECT_THAT(TakeNotesForPlayer(), testing::IsEmpty());
    EXPECT_THAT(TakeDamaged(FILE_NAME), testing::IsEmpty());
}

// Uses JsonPlayerPrefs directly. Of two entries with the same key the first is read and changed in
// place, and names differ by case, so "B" is added after "b".
TEST_F(Preferences, KeysKeepTheirPlaceAndTheFirstOfTwoCounts) {
    Put(FILE_NAME, R"({"playerPrefs":[{"key":"a","value":"1"},{"key":"b","value":"2"},{"key":"a","value":"3"}]})");
    JsonPlayerPrefs prefs(DataPath(FILE_NAME));
    EXPECT_EQ(prefs.GetInt("a"), 1);

    ASSERT_TRUE(prefs.SetFloat("a", 1.f / 3));
    const std::string changed = Content(FILE_NAME);
    EXPECT_THAT(changed, testing::StartsWith(R"({"playerPrefs":[{"key":"a","value":"0.3333333"},{"key":"b")"));

    // Deleting changes the entries in memory and leaves the file alone. The next write shows it,
    // and by then both entries named "a" are gone.
    prefs.DeleteKey("a");
    EXPECT_EQ(Content(FILE_NAME), changed);
    ASSERT_TRUE(prefs.SetFloat("B", 1));
    EXPECT_EQ(Content(FILE_NAME), R"({"playerPrefs":[{"key":"b","value":"2"},{"key":"B","value":"1"}]})"
                                  "\n");
}

// Whole numbers are read more strictly than real ones: commas, brackets, a trailing minus and a
// currency sign pass only as float. Commas before the point are skipped wherever they stand, so
// "0,5" is 5, while one after the point makes "1.0,5" unreadable. 4294967296 is too large for an
// int but reads as a float.
TEST_F(Preferences, NumbersAreReadAsEnUsWritesThem) {
    // The default passed to both getters. It marks text that could not be read, so no case may
    // have 99 as its real value.
    constexpr int NONE = 99;
    const std::tuple<const char*, int, float> cases[] = {{" 7 ", 7, 7},
                                                         {"-3", -3, -3},
                                                         {"1.5", NONE, 1.5f},
                                                         {"1,000", NONE, 1000},
                                                         {"0,5", NONE, 5},
                                                         {"(2)", NONE, -2},
                                                         {"2-", NONE, -2},
                                                         {"$1.25", NONE, 1.25f},
                                                         {"1E-05", NONE, 0.00001f},
                                                         {"1.0,5", NONE, NONE},
                                                         {"nan", NONE, NONE},
                                                         {"", NONE, NONE},
                                                         {"4294967296", NONE, 4294967296.f}};
    JsonPlayerPrefs prefs(DataPath(FILE_NAME));
    for (const auto& [text, whole, real] : cases) {
        ASSERT_TRUE(prefs.SetString("n", text));
        EXPECT_EQ(prefs.GetInt("n", NONE), whole) << text;
        EXPECT_EQ(prefs.GetFloat("n", NONE), real) << text;
    }
}

TEST_F(Preferences, AFailedWriteIsLoggedAndTheValueHolds) {
    // Broken before Save is spawned, so its own first write meets the same failure.
    BreakDisk();
    const LogCapture errors(LogLevel::Error);
    EXPECT_FALSE(Spawn<Save>().PlayerPrefs().SetInt("VSync", 0));
    EXPECT_TRUE(errors.Has("Not written"));
    // The failed write does not undo the change: the session goes on with 0, not with the default
    // 1.
    EXPECT_EQ(Save::ReadInt("VSync", 1), 0);
}

// Without Game.json the call to SetTestData has no effect. An empty testData in the file is enough
// to allow it, once CurrentGameReset has read the file.
TEST_F(Preferences, TheDevelopmentRecordIsChangedOnlyOnceAFileHasSuppliedIt) {
    Spawn<Save>().SetTestData(1, 1, AreaType::House);
    EXPECT_FALSE(Save::Instance()->Game().GetTestData());

    Put("Game.json", R"({"testData":{}})");
    Save::Instance()->CurrentGameReset();
    Save::Instance()->SetTestData(3, 50, AreaType::SalarymanCentral);
    Save::Instance()->SaveAll();
    // The area is stored as its number, 2 for SalarymanCentral, while the log below prints its
    // name.
    EXPECT_EQ(Content("Game.json"), R"({"testData":{"CurrentDayIndex":3,"CurrentMoney":50.0,"Type":2}})"
                                    "\n");

    const LogCapture log;
    Save::Instance()->CheckData();
    EXPECT_TRUE(log.Has("3 - 50 - Salaryman Central"));
}

// With storage in use no file appears, and the entry holds the JSON without the line break that
// the file has.
TEST_F(Preferences, OnMiniGamePlatformsFilesAreStorageEntries) {
    MiniGameStorage::SetUseStorage(true);
    Spawn<Save>();
    EXPECT_FALSE(Exists(FILE_NAME));
    EXPECT_EQ(KeyValueStore::GetString("MINIGAME_STORAGE::UHJlZmVyZW5jZXMuanNvbg=="), FIRST_RUN);

    const LogCapture errors(LogLevel::Error);
    // The entry is text as it stands, not encoded bytes, so reading it as bytes fails, gives an
    // empty string and logs the error.
    EXPECT_EQ(MiniGameStorage::ReadBytes(FILE_NAME), "");
    EXPECT_TRUE(errors.Has("[ZediMiniGameStorage] Failed to decode bytes for Preferences.json: "));
}

}  // namespace

}  // namespace game
