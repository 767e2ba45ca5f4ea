/*
 * Plays the vending game through the driver's clicks and whole automatic days, then compares what
 * the business holds before and after. One test walks a single unit from the market to the coins
 * it earns, while the others leave the choices to PlayDay or Autoplay. Several relaunch the game
 * around a damaged save, a full disk or an ordinary evening. Damage to a save has to be written
 * between Restart() and Launch(), because that launch is what reads it.
 */
#include <filesystem>
#include <sstream>

#include "common/persistence/controllers/pref_type.h"
#include "common/persistence/local_prefs/local_prefs.h"
#include "driver/monkey.h"
#include "engine/storage/file_writer.h"
#include "engine/storage/files.h"
#include "players/vending/errands.h"
#include "players/vending/mini_games.h"
#include "players/vending/vendor.h"
#include "support/full_disk.h"
#include "support/test_length.h"
#include "vending/core/day_controller.h"
#include "vending/logistics/truck.h"
#include "vending/machines/machine_model.h"
#include "vending/machines/slot_model.h"
#include "vending/trade/sales_tracker_controller.h"
#include "vending_play.h"

namespace game::vending {
namespace {

using namespace playtest::vending;

constexpr int FULL_RUN = 20;
// A short run lasts 3 days, too few for the profit check, which applies only when DAYS equals
// FULL_RUN.
constexpr int DAYS = LongOrShort(FULL_RUN, 3);

using VendingBusiness = VendingPlay;

TEST_F(VendingBusiness, AUnitGoesFromTheMarketToCollectedCoins) {
    Travel(*play, AreaType::Market);
    Buy(*play, Goods(), 1);
    LoadTruck(*play);
    Travel(*play, STREET);
    ClickMachine(*play, Machine());
    Choose(*play, "Offer2");
    Choose(*play, "MachineUnlockPanel/Sheet/Confirm");
    ClickMachine(*play, Machine());
    TightenBolt(*play);
    AwaitMiniGameEnd(*play);

    const SlotModel& slot = *Machine().Slots().front();
    FillSlot(*play, *WarehouseTruckArea::Instance()->GetStoredBoxes().at(0), slot);
    ASSERT_FALSE(slot.IsEmpty());
    SetPrice(*play, *slot.GetCurrentItem(), "6.85");
    // A night may pass without a sale, so up to five are given. A unit that never sells fails the
    // comparison of holdings below.
    for (int night = 0; night < 5 && !slot.IsEmpty(); ++night) {
        EndDay(*play);
        Travel(*play, STREET);
    }

    // Read after the last night, so that only Collect lies between the two amounts.
    const float before = Money();
    Collect(*play, Machine());
    EXPECT_EQ(CountHoldings(), Holdings{.money = before + 6.85f});
}

TEST_F(VendingBusiness, TheAutomaticPlayerMakesAProfit) {
    const float start = Money();
    std::ostringstream report;
    Autoplay(*play, DAYS, report);
    EXPECT_THAT(report.str(), testing::EndsWith(Format("day {0} money {1:F2}\n", DAYS, Money())));
    if (DAYS == FULL_RUN) {
        EXPECT_GT(Money(), start) << report.str();
    }
}

/// The monkey leaves the market or a dialogue open, a permit or a machine that the money cannot pay for, a mini-game
/// half done; and a day later the automatic player takes over.
TEST_F(VendingBusiness, TheDayCanBeFinishedAfterAMonkey) {
    for (std::uint64_t seed = 1; seed <= LongOrShort(8u, 3u); ++seed) {
        playtest::PlayLikeAMonkey(*play, 120, seed);
        // The seeds share one play, so each monkey begins where the last automatic day ended. The
        // day is read after the monkey, which may have ended days itself.
        const int day = DayController::Instance()->CurrentDay();
        ASSERT_NO_THROW(PlayDay(*play)) << "after the monkey of seed " << seed;
        ASSERT_EQ(DayController::Instance()->CurrentDay(), day + 1) << "after the monkey of seed " << seed;
    }
}

/// Over the city, the notice of a business that could not be read, whole or in part, or of a disk that is full: the
/// automatic player reads it, presses its OK and plays the day.
TEST_F(VendingBusiness, TheAutomaticPlayerPressesOKOnANoticeAndGoesOn) {
    enum class Fault { DamagedStore, DamagedModel, FullDisk };
    const std::pair<Fault, const char*> faults[] = {{Fault::DamagedStore, "could not be read"},
                                                    {Fault::DamagedModel, "could not be read"},
                                                    {Fault::FullDisk, "because the disk is full"}};
    const Target ok("SaveNotice/Sheet/Ok");
    for (const auto& [fault, wording] : faults) {
        SCOPED_TRACE(EnumName(fault));
        const std::string telling = wording;
        Restart();
        for (const auto& entry : std::filesystem::directory_iterator(DataFolder())) {
            if (entry.path().filename() != LOCK_FILE) std::filesystem::remove_all(entry.path());
        }
        const std::string damaged = R"({"cut":[)";
        // One fault cuts short the whole store file, the other a single value inside the store.
        if (fault == Fault::DamagedStore) {
            ASSERT_TRUE(WriteFile(DataPath("PlayerData.xg"), damaged));
        } else if (fault == Fault::DamagedModel) {
            LocalPrefs::Data().SetString(std::string(EnumName(PrefType::EarningSaveData)), damaged);
        }
        Launch();
        // Each save, written before the next frame, fails while the disk is full.
        play->OnFrame.Subscribe([] { FileWriter::Get().WaitUntilIdle(); });
        // Made only after the launch and kept by the optional until this round ends, so the disk
        // is full throughout PlayDay.
        std::optional<FullDisk> full;
        if (fault == Fault::FullDisk) full.emplace();
        const int day = DayController::Instance()->CurrentDay();
        bool told = false;
        // PlayDay closes the notice itself, so its appearance has to be noted on the frame. The
        // lambda refers to locals of this round and must not run after it.
        play->OnFrame.Subscribe([&] { told = told || (ok.Find() && play->Shows(telling)); });

        EXPECT_NO_THROW(PlayDay(*play));
        EXPECT_TRUE(told) << "no notice came up";
        EXPECT_FALSE(ok.Find());
        EXPECT_EQ(DayController::Instance()->CurrentDay(), day + 1);
    }
}

TEST_F(VendingBusiness, ADamagedTableLeavesTheOthers) {
    PlayDay(*play);
    const float money = Money();
    for (int table = 1; table <= static_cast<int>(PrefType::ItemWorldSaveData); ++table) {
        const std::string key(EnumName(static_cast<PrefType>(table)));
        Restart();
        // The sound value goes back before the next round, so each launch meets exactly one
        // damaged table.
        const std::string sound = LocalPrefs::Data().GetString(key);
        LocalPrefs::Data().SetString(key, R"({"cut":[)");
        Launch();
        EXPECT_EQ(Money(), money) << key;
        Restart();
        LocalPrefs::Data().SetString(key, sound);
    }
}

TEST_F(VendingBusiness, ARestartAfterEveryDayLosesAndDoublesNothing) {
    int units = 0;
    for (int day = 1; day <= DAYS; ++day) {
        // Units carry over from day to day: with 6 bought and 2 sold, 4 must be held in the
        // evening; 5 bought and 3 sold the next day make it 6.
        units += PlayDay(*play);
        for (const SalesStatEntry& sale : SalesTrackerController::Instance()->GetStatsForLastNDays(1)) {
            units -= RoundToInt(sale.totalSold);
        }
        const Holdings evening = CountHoldings();
        ASSERT_EQ(evening.Units(), units) << "day " << day;
        ASSERT_EQ(evening.inInventory, evening.inBoxes) << "day " << day;
        Launch();
        ASSERT_EQ(CountHoldings(), evening) << "day " << day;
    }
}

}  // namespace
}  // namespace game::vending
