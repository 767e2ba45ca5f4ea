/*
 * Damages, removes or blocks the files in which the business is saved, and checks what the next
 * start brings back and what the player is told. A test plays a little, quits through `Restart` or
 * `Launch`, changes the files on disk and launches again. Reads of the files go through helpers
 * that first let the pending writes finish, so they see what the game has really stored. The
 * damage ranges from a flipped bit in the whole file to a single value that makes no sense, and
 * the expected outcome depends on whether a sound save before lies beside it.
 */
#include <cerrno>
#include <filesystem>
#include <functional>

#include "common/persistence/files/player_notes.h"
#include "common/persistence/local_prefs/local_prefs.h"
#include "engine/storage/file_writer.h"
#include "engine/storage/files.h"
#include "engine/storage/json_record.h"
#include "engine/ui/label.h"
#include "support/flush_record.h"
#include "support/full_disk.h"
#include "support/saved_files.h"
#include "vending/core/day_controller.h"
#include "vending/core/districts/area_controller.h"
#include "vending/core/earning_controller.h"
#include "vending/core/save_notice.h"
#include "vending/core/screens/status_labels.h"
#include "vending/machines/conditions/machine_cleanliness.h"
#include "vending/machines/conditions/machine_durability.h"
#include "vending/machines/machine_model.h"
#include "vending/machines/ownership/machine_ownership_model.h"
#include "vending_play.h"

namespace game::vending {
namespace {

// The name under which the running game saves. With ".previous" added it is the save before, and
// with ".damaged-" and more the copy of a file that could not be read.
const std::string PLAIN = "PlayerData.xg";
// The name that a quit leaves behind. A round that plants a plain store after a quit has to reckon
// with this one lying beside it.
const std::string ENCRYPTED = "PlayerData䕡.xg";

class SavesTest : public VendingPlay {
protected:
    // The setting takes effect at the next `Launch`. The constructor runs before `SetUp`, so the
    // first one already has it.
    SavesTest() { WriteSavesBetweenFrames(); }

    // The wait lets the screen that the click opens or closes settle before the next step looks
    // for something on it.
    void Click(const Target& target) {
        play->Click(target);
        play->Wait(0.6f);
    }

    // A file that cannot be read yields its error in brackets, so a comparison fails with the
    // reason in its message instead of ending the test.
    static std::string Content(const std::string& name) {
        FileWriter::FinishAll();
        const Result<std::string> content = ReadFile(DataPath(name));
        return content ? *content : "(" + content.Error() + ")";
    }
    // Gives bare names, which need `DataPath` before they can be opened. The folder is listed in
    // no particular order, so callers check the count before they take the first.
    static std::vector<std::string> FilesStartingWith(const std::string& prefix) {
        FileWriter::FinishAll();
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(DataFolder())) {
            if (entry.path().filename().native().starts_with(prefix)) names.push_back(entry.path().filename());
        }
        return names;
    }
    // Needs the notice's object to be in the scene, even while it is hidden.
    static bool NoticeShown() { return FindFirst<SaveNotice>()->IsShown(); }

    // The crate is opened through the model, without playing the wrench game. A failed assertion
    // ends just this helper, and the test that called it goes on.
    void OwnTheFirstMachine() {
        Click("ToSalarymanCentral");
        Click("Unlock");
        Click("SalarymanCentral_1");
        Click("Makes/Blue");
        Click("Offer1");
        Click("MachineUnlockPanel/Sheet/Confirm");
        Machine().OwnershipModel().OnMinigameCompleted({});
        ASSERT_TRUE(Machine().IsUnlocked());
    }
};

TEST_F(SavesTest, AnUnreadableBusinessIsKeptAsideAndThePlayerToldInTheirLanguage) {
    Click("ToSalarymanCentral");
    Click("Unlock");
    // Takes the balance to 1250, so that the 1000 found after the damage can just be that of a new
    // business.
    EarningController::Instance()->IncreaseMoney(250);
    Restart();  // The game quits, and leaves the file encrypted.
    std::string damaged = Content(ENCRYPTED);
    // Flips the lowest bit of one byte. The length stays the same, so the damage has to be noticed
    // from the content.
    damaged[5] = static_cast<char>(damaged[5] ^ 0x01);
    ASSERT_TRUE(WriteFile(DataPath(ENCRYPTED), damaged));
    // With the save before, see below.
    std::filesystem::remove(DataPath(PLAIN + ".previous"));

    const LogCapture log(LogLevel::Error);
    Launch({}, "de");
    play->Wait(0.2f);
    EXPECT_EQ(Money(), 1000);
    EXPECT_EQ(AreaController::Instance()->GetAreaModelByType(STREET), nullptr);
    EXPECT_TRUE(play->Shows("Dein gespeichertes Geschäft ließ sich nicht lesen"));
    EXPECT_TRUE(log.Has("could not be read"));
    const std::vector<std::string> aside = FilesStartingWith(ENCRYPTED + ".damaged-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(Content(aside[0]), damaged);
    EXPECT_TRUE(play->Shows(aside[0]));

    Click("SaveNotice/Sheet/Ok");
    EXPECT_FALSE(NoticeShown());
    // A second start must neither touch the file kept aside nor tell the player again.
    Launch();
    EXPECT_EQ(Content(aside[0]), damaged);
    EXPECT_FALSE(NoticeShown());
}

TEST_F(SavesTest, UnlockingADistrictWritesTheBusinessOnceAndKeepsTheSaveBefore) {
    // The first district is free, and marking the free unlock used is a change of its own; the second is paid for.
    const AreaType districts[] = {AreaType::KomorebiHomes, STREET};
    for (const AreaType district : districts) {
        const std::string name = Format("{0}", district);
        Click("To" + name);
        const float money = Money();
        // Read right before the click, because the save that the unlock causes must turn exactly
        // this content into the save before.
        const std::string before = Content(PLAIN);
        {
            // Records for as long as the block lasts, so the writes of the restart further down do
            // not count.
            const FlushRecord record;
            Click("Unlock");
            EXPECT_EQ(record.WritesOf(DataPath(PLAIN)), 1) << name;
            // The file, and once the folder, for it and for the save before that it keeps.
            EXPECT_EQ(record.Paths().size(), 2u) << name;
        }
        ASSERT_NE(AreaController::Instance()->GetAreaModelByType(district), nullptr) << name;
        EXPECT_EQ(Content(PLAIN + ".previous"), before) << name;
        Launch();
        EXPECT_NE(AreaController::Instance()->GetAreaModelByType(district), nullptr) << name;
        // The first district leaves the balance as it was; the second costs 400. The balance is
        // read in a new run, so both the district and its price come from the same save.
        EXPECT_EQ(Money(), district == STREET ? money - 400 : money) << name;
    }
}

/// A business on day 6 with $1250, which the game has just quit and left encrypted.
class DamagedSavesTest : public SavesTest {
protected:
    // Five advances lead from day 1 to day 6, and 1000 + 250 makes the 1250. The short wait lets
    // that state be saved before the quit saves it once more, so the save before holds day 6 and
    // 1250 as well, which the tests below rely on.
    void PlayToDaySix() {
        for (int day = 1; day < 6; ++day) DayController::Instance()->AdvanceDay();
        EarningController::Instance()->IncreaseMoney(250);
        play->Wait(0.2f);
        Restart();
    }
    /// The store as the game last wrote it, plain, with its texts changed.
    static std::string StoreChanged(
        const std::function<void(std::vector<std::string>& keys, std::vector<std::string>& values)>& change) {
        // Reads the file into a store of its own, so the game's shared one is not changed. Keys
        // and values are two lists that pair by position: a change to one of them alone shifts or
        // breaks the pairs, which some tests do on purpose.
        LocalPrefs prefs;
        prefs.Load("PlayerData", false);
        std::vector<std::string> keys = prefs.Table<std::string>().AllKeys();
        std::vector<std::string> values = prefs.Table<std::string>().AllValues();
        change(keys, values);
        Json::Object strings{{"keys", ToJson(keys)}, {"values", ToJson(values)}};
        return StoreFile(R"("strings":)" + Json(std::move(strings)).Compact());
    }
    void ExpectDaySix() {
        EXPECT_EQ(DayController::Instance()->CurrentDay(), 6);
        EXPECT_EQ(Money(), 1250);
    }
};

TEST_F(DamagedSavesTest, OneFlippedBitBringsBackTheSaveBeforeAndThePlayerHearsWhichDay) {
    PlayToDaySix();
    std::string damaged = Content(ENCRYPTED);
    damaged[5] = static_cast<char>(damaged[5] ^ 0x01);
    ASSERT_TRUE(WriteFile(DataPath(ENCRYPTED), damaged));
    // Cuts the settings off in the middle of a key, so that the same start has two files to bring
    // back and two things to tell.
    ASSERT_TRUE(WriteFile(DataPath("Preferences.json"), R"({"playerPrefs":[{"key":"Lang)"));

    Launch();
    play->Wait(0.2f);
    ExpectDaySix();
    EXPECT_TRUE(play->Shows("Your settings could not be read, so those saved before them came back."));
    const std::vector<std::string> aside = FilesStartingWith(ENCRYPTED + ".damaged-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(Content(aside[0]), damaged);
    EXPECT_TRUE(play->Shows("Your saved business could not be read, so the one saved just before came back: day 6."));
    EXPECT_TRUE(play->Shows(aside[0]));
    Click("SaveNotice/Sheet/Ok");

    // The notice belongs to the start that found the damage. The next one, in another language
    // too, reads a sound store and stays quiet.
    Launch({}, "zh_s");
    ExpectDaySix();
    EXPECT_FALSE(NoticeShown());
}

TEST_F(DamagedSavesTest, AStoreMissingBesideASoundSaveBeforeBringsThatBackAndThePlayerHearsWhichDay) {
    PlayToDaySix();
    // As a start leaves it that was killed between moving a damaged store aside and putting the save before back.
    std::filesystem::remove(DataPath(ENCRYPTED));

    Launch();
    play->Wait(0.2f);
    ExpectDaySix();
    EXPECT_TRUE(
        play->Shows("The file of your saved business was missing, so the one saved just before came back: day 6."));
    // What was brought back is written under the plain name at once, so the next start finds a
    // store and has nothing to report.
    EXPECT_TRUE(FileExists(DataPath(PLAIN)));
    Click("SaveNotice/Sheet/Ok");

    Launch();
    ExpectDaySix();
    EXPECT_FALSE(NoticeShown());
}

TEST_F(DamagedSavesTest, AModelDamagedInsideAStoreThatReadsComesBackAsTheSaveBeforeHeldIt) {
    PlayToDaySix();
    const std::string store = StoreChanged([](const auto& keys, auto& values) {
        // The position of the key is also that of its value. Taking off the value's last
        // character, the closing brace, spoils this one model while the store around it still
        // reads.
        const auto money = std::ranges::find(keys, "EarningSaveData") - keys.begin();
        values.at(money).pop_back();
    });
    ASSERT_TRUE(WriteFile(DataPath(PLAIN), store));

    Launch();
    play->Wait(0.2f);
    ExpectDaySix();
    EXPECT_TRUE(
        play->Shows("Part of your saved business could not be read, and came back as it was saved just before."));
    EXPECT_FALSE(play->Shows("has started afresh"));
    // The whole store is kept aside, although just one model in it was damaged.
    EXPECT_THAT(FilesStartingWith(PLAIN + ".damaged-"), testing::SizeIs(1));
}

TEST_F(DamagedSavesTest, ABalanceBeyondWhatTheGameReachesIsDamagedAndComesBackAsTheSaveBeforeHeldIt) {
    PlayToDaySix();
    // Kept in memory because each round saves again and so replaces the file; the loop puts it
    // back before every start.
    const std::string before = Content(PLAIN + ".previous");
    const auto withBalance = [](const char* balance) {
        return StoreChanged([balance](const auto& keys, auto& values) {
            values.at(std::ranges::find(keys, "EarningSaveData") - keys.begin()) =
                Format(R"({{"currentMoney":{0}}})", balance);
        });
    };
    // The largest balance that play reaches is shown whole in its box; beyond it, no game wrote the balance.
    constexpr float LARGEST = 1e12f;
    // The limit itself still counts as sound, so 1e12 is kept as it is. The 1.1e12 just above it
    // falls back to the 1250 of the save before, as does the far larger 1e20.
    const std::tuple<const char*, float> cases[] = {{"1e20", 1250}, {"1.1e12", 1250}, {"1e12", LARGEST}};
    for (const auto& [balance, kept] : cases) {
        std::filesystem::remove(DataPath(ENCRYPTED));
        ASSERT_TRUE(WriteFile(DataPath(PLAIN), withBalance(balance)));
        ASSERT_TRUE(WriteFile(DataPath(PLAIN + ".previous"), before));
        // Clears what earlier rounds kept aside, so that the count below is this round's own.
        for (const std::string& name : FilesStartingWith(PLAIN + ".damaged-")) std::filesystem::remove(DataPath(name));

        Launch();
        play->Wait(0.2f);
        EXPECT_EQ(DayController::Instance()->CurrentDay(), 6) << balance;
        EXPECT_EQ(Money(), kept) << balance;
        EXPECT_FALSE(FindFirst<MoneyUIUpdater>()->moneyText->Overflows()) << balance;
        const bool damaged = kept != LARGEST;
        EXPECT_EQ(
            play->Shows("Part of your saved business could not be read, and came back as it was saved just before."),
            damaged)
            << balance;
        EXPECT_THAT(FilesStartingWith(PLAIN + ".damaged-"), testing::SizeIs(damaged ? 1 : 0)) << balance;
        // Earnings stop at the largest balance, so that the next start reads what the game saved.
        EarningController::Instance()->IncreaseMoney(LARGEST);
        // The last case would reach 2e12 without the limit. In the others 1250 + 1e12 already
        // rounds to 1e12, since a float of that size moves in steps of 65536.
        EXPECT_EQ(Money(), LARGEST) << balance;
        Restart();
    }
}

TEST_F(DamagedSavesTest, AStoreWithFewerValuesThanKeysIsDamagedAndWhatPairsIsKeptWithoutASaveBefore) {
    PlayToDaySix();
    // Keeps the first three values and all the keys, so three pairs are whole and the other keys
    // have nothing to go with.
    const std::string store = StoreChanged([](const auto&, auto& values) { values.resize(3); });
    const std::size_t keys = LocalPrefs::Data().Table<std::string>().Count();
    // Fixes the number that the damaged entries are counted against: 14 keys less 3 values leave
    // 11.
    EXPECT_EQ(keys, 14u);
    Restart();

    for (const bool withSaveBefore : {true, false}) {
        // The game that came before writes the encrypted variant when it quits.
        std::filesystem::remove(DataPath(ENCRYPTED));
        ASSERT_TRUE(WriteFile(DataPath(PLAIN), store));
        if (!withSaveBefore) {
            // The save before is there but cannot be read, so nothing can replace the lost values
            // and their models begin anew.
            ASSERT_TRUE(WriteFile(DataPath(PLAIN + ".previous"), "{damaged"));
        }
        const LogCapture log(LogLevel::Error);
        Launch();
        play->Wait(0.2f);
        EXPECT_THAT(FilesStartingWith(PLAIN + ".damaged-"), testing::SizeIs(1)) << withSaveBefore;
        if (withSaveBefore) {
            ExpectDaySix();
            EXPECT_TRUE(play->Shows("so the one saved just before came back: day 6."));
        } else {
            EXPECT_TRUE(log.Has("holds keys without values"));
            EXPECT_TRUE(play->Shows("Part of your saved business could not be read and has started afresh."));
            EXPECT_EQ(LocalPrefs::Data().DamagedEntries().size(), keys - 3);
        }
        // Without this the second round would count the first one's file too.
        for (const std::string& name : FilesStartingWith(PLAIN + ".damaged-")) std::filesystem::remove(DataPath(name));
        Restart();
    }
}

TEST_F(DamagedSavesTest, AStoreWhoseFirstValueIsLostWithoutASaveBeforeSaysTheBusinessIsNewNotThatPartIs) {
    PlayToDaySix();
    // Every model would pair with the next one's key.
    const std::string store = StoreChanged([](const auto&, auto& values) { values.erase(values.begin()); });
    std::filesystem::remove(DataPath(ENCRYPTED));
    ASSERT_TRUE(WriteFile(DataPath(PLAIN), store));
    ASSERT_TRUE(WriteFile(DataPath(PLAIN + ".previous"), "{damaged"));

    Launch();
    play->Wait(0.2f);
    // Day 1 and 1000 dollars are what a new business starts with, so nothing of day 6 was carried
    // over.
    EXPECT_EQ(DayController::Instance()->CurrentDay(), 1);
    EXPECT_EQ(Money(), 1000);
    const std::vector<std::string> aside = FilesStartingWith(PLAIN + ".damaged-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(Content(aside[0]), store);
    EXPECT_TRUE(play->Shows("Your saved business could not be read, so a new one has begun. The old file was kept as " +
                            aside[0]));
    // The shift left no model that could be kept, so the notice must speak of a new business and
    // not of a part.
    EXPECT_FALSE(play->Shows("Part of your saved business"));
}

TEST_F(SavesTest, ADamagedCopyBesideOneThatLoadsIsKeptAsideWithoutSayingTheBusinessIsNew) {
    EarningController::Instance()->IncreaseMoney(250);
    Restart();  // The game quits, and leaves the file encrypted.
    // Breaks off in the middle of a word. The encrypted file from the quit lies beside it and
    // still loads, which is why the 1250 survive and the notice speaks of a copy.
    ASSERT_TRUE(WriteFile(DataPath(PLAIN), "{\"enableEncryption\":tr"));

    Launch();
    play->Wait(0.2f);
    EXPECT_EQ(Money(), 1250);
    ASSERT_EQ(FilesStartingWith(PLAIN + ".damaged-").size(), 1u);
    EXPECT_TRUE(play->Shows("A damaged copy of your saved business was kept as"));
    EXPECT_FALSE(play->Shows("a new one has begun"));
}

TEST_F(SavesTest, ADistrictWithThePlayersMachinesStaysOpenWhenItsRecordIsDamaged) {
    OwnTheFirstMachine();
    // Goes into the running game's store, and reaches the disk when the `Launch` below quits that
    // game. The list of districts breaks off after its first number.
    LocalPrefs::Data().SetString("AreaSaveData", R"({"unlockedAreas":[4,)");

    Launch();
    play->Wait(0.2f);
    EXPECT_TRUE(Machine().IsUnlocked());
    // The machine that the player owns there must be enough to have the district open.
    EXPECT_NE(AreaController::Instance()->GetAreaModelByType(STREET), nullptr);
    EXPECT_TRUE(play->Shows("Part of your saved business could not be read"));
    EXPECT_FALSE(FilesStartingWith(PLAIN + ".damaged-").empty());
}

TEST_F(DamagedSavesTest, ADayOrBalanceThatSaysNothingOrWhatNoGameHoldsComesBackFromTheSaveBeforeAndIsSavedAtOnce) {
    PlayToDaySix();
    // A change that does nothing gives the sound store in plain form, to be planted as the save
    // before in each round.
    const std::string whole = StoreChanged([](auto&, auto&) {});
    // Nothing stands for a model that is missing from the store.
    const std::pair<std::string, const char*> cases[] = {
        {"DaySaveData", "{}"},
        {"DaySaveData", ""},
        {"DaySaveData", nullptr},
        {"DaySaveData", R"({"currentDay":0})"},
        {"DaySaveData", R"({"currentDay":-3})"},
        {"DaySaveData", R"({"currentDay":2147483647})"},
        {"DaySaveData", R"({"currentDay":null})"},
        {"DaySaveData", R"({"currentMoney":1250})"},
        {"EarningSaveData", "{}"},
        {"EarningSaveData", ""},
        {"EarningSaveData", nullptr},
        {"EarningSaveData", R"({"currentMoney":-0.01})"},
        {"EarningSaveData", "[1250]"},
    };
    // Days count from 1, so 0 and -3 are no days, and 2147483647 is the largest 32-bit integer,
    // after which no next day fits. A balance must not be negative, not even by a cent. Valid JSON
    // is not enough either: an empty object, a list or the other model's field says nothing about
    // the value looked for.
    for (const auto& [key, text] : cases) {
        const std::string name = key + " " + (text ? text : "missing");
        const std::string store = StoreChanged([&](auto& keys, auto& values) {
            const auto index = std::ranges::find(keys, key) - keys.begin();
            if (text) {
                values.at(index) = text;
            } else {
                // Key and value go together, so the remaining pairs still match and just this
                // model is missing.
                keys.erase(keys.begin() + index);
                values.erase(values.begin() + index);
            }
        });
        std::filesystem::remove(DataPath(ENCRYPTED));
        ASSERT_TRUE(WriteFile(DataPath(PLAIN), store)) << name;
        ASSERT_TRUE(WriteFile(DataPath(PLAIN + ".previous"), whole)) << name;

        Launch();
        play->Wait(0.2f);
        ExpectDaySix();
        EXPECT_TRUE(
            play->Shows("Part of your saved business could not be read, and came back as it was saved just before."))
            << name;
        const std::vector<std::string> aside = FilesStartingWith(PLAIN + ".damaged-");
        ASSERT_EQ(aside.size(), 1u) << name;
        EXPECT_EQ(Content(aside[0]), store) << name;
        std::filesystem::remove(DataPath(aside[0]));
        // On disk at once, and the damaged file never becomes the save before.
        const char* restored = key == "DaySaveData" ? R"({\"currentDay\":6})" : R"({\"currentMoney\":1250.0})";
        EXPECT_THAT(Content(PLAIN), testing::HasSubstr(restored)) << name;
        EXPECT_THAT(Content(PLAIN + ".previous"), testing::HasSubstr(restored)) << name;
        Restart();
    }
}

TEST_F(SavesTest, AMachinesSavedMoneyAndConditionsOutOfRangeAreBounded) {
    OwnTheFirstMachine();
    // `saved` is a piece of JSON that is pasted into the machine's record between its GUID and its
    // graffiti; the other fields are what must come out of it.
    struct Case {
        const char* saved;
        float money;
        float cleanliness;
        float durability;
    };
    const Case cases[] = {
        {R"("storedMoney":-1e9,"cleanliness":7,"durability":-3)", 0, 1, 0},
        {R"("storedMoney":12.5,"cleanliness":-0.5,"durability":2)", 12.5f, 0, 1},
    };
    // Cleanliness and durability are held between 0 and 1, so 7 becomes 1 and -3 becomes 0. Money
    // below zero becomes 0, while 12.5 passes unchanged.
    for (const Case& saved : cases) {
        // Written into the running game's store, which the `Launch` below saves on quitting and
        // then reads again. The GUID is asked for in each round, from the machine that is loaded
        // at the time.
        LocalPrefs::Data().SetString("MachineRuntimeStateSaveData",
                                     Format(R"({{"records":[{{"machineGUID":"{0}",{1},"hasGraffity":false}}]}})",
                                            Machine().GUID(), saved.saved));
        Launch();
        const MachineConditionModel& conditions = Machine().ConditionModel();
        EXPECT_EQ(Machine().StorageModel().StoredMoney(), saved.money) << saved.saved;
        EXPECT_EQ(conditions.GetCondition<MachineCleanliness>()->Cleanliness(), saved.cleanliness) << saved.saved;
        EXPECT_EQ(conditions.GetCondition<MachineDurability>()->CurrentDurability(), saved.durability) << saved.saved;
    }
}

TEST_F(SavesTest, AFailingSaveIsToldOnceAndAgainOnlyAfterItWorkedInBetween) {
    Click("ToSalarymanCentral");
    Click("Unlock");
    const float money = Money();
    const std::string saved = Content(PLAIN);
    const std::string savedBefore = Content(PLAIN + ".previous");
    {
        // The disk counts as full until the end of the block.
        const FullDisk full;
        EarningController::Instance()->IncreaseMoney(5);
        play->Wait(0.1f);
        EXPECT_TRUE(play->Shows("because the disk is full"));
        Click("SaveNotice/Sheet/Ok");
        EarningController::Instance()->IncreaseMoney(5);
        play->Wait(0.1f);
        // The second failure follows the first with no working save between them, so it must stay
        // silent.
        EXPECT_FALSE(NoticeShown());
        // A failed save must leave both the store and the save before it as they were, not cut
        // short or moved on by one.
        EXPECT_EQ(Content(PLAIN), saved);
        EXPECT_EQ(Content(PLAIN + ".previous"), savedBefore);
    }
    // This save works, which is not announced but makes the next failure news again.
    EarningController::Instance()->IncreaseMoney(5);
    play->Wait(0.1f);
    EXPECT_FALSE(NoticeShown());

    // The folder turns into something that cannot hold files.
    const std::string folder = DataFolder();
    // Puts an empty file where the folder was, so that each path below it leads through something
    // that is no folder.
    std::filesystem::rename(folder, folder + ".away");
    ASSERT_TRUE(WriteFile(folder, ""));
    EarningController::Instance()->IncreaseMoney(5);
    play->Wait(0.1f);
    EXPECT_TRUE(play->Shows("because the save folder cannot be written"));
    std::filesystem::remove(folder);
    std::filesystem::rename(folder + ".away", folder);

    Launch();
    // Four times 5 dollars, two of them earned on the full disk and one without the folder. The
    // failed saves lost nothing, because the next one that works writes the whole balance.
    EXPECT_EQ(Money(), money + 20);
}

TEST(SaveFailures, SayWhyInWordsThePlayerKnows) {
    const std::pair<int, const char*> cases[] = {
        {ENOSPC, "the disk is full"},
        {EDQUOT, "the disk is full"},
        {EROFS, "the save folder is read-only"},
        {EACCES, "the save folder is read-only"},
        {ENOTDIR, "cannot be written"},
    };
    // Errors that mean the same to a player share their words: a used-up quota reads as a full
    // disk, and denied access as a read-only folder.
    for (const auto& [error, reason] : cases) {
        EXPECT_THAT(SaveFailureText(Failure{"x", error}), testing::HasSubstr(reason)) << error;
    }
}

}  // namespace
}  // namespace game::vending
