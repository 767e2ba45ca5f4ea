#include "players/restaurant/auto_player.h"

#include <filesystem>

#include "common/core/ledger/event_data_manager.h"
#include "players/restaurant/evening.h"
#include "players/restaurant/extras.h"
#include "players/restaurant/getting_around.h"
#include "players/restaurant/menus.h"
#include "players/restaurant/shift.h"
#include "players/restaurant/tutorial_pupil.h"
#include "restaurant/areas/sushi_area_controller.h"
#include "restaurant/day/summary/day_summary_tracker.h"
#include "restaurant/day/today.h"
#include "restaurant/stations/condiments/wasabi_grinding_pop_up.h"

namespace playtest {
namespace {

using namespace game;

/// Seconds. The longest day, with its washing-up and shopping, takes half of this.
constexpr double LONGEST_DAY = 1800;
/// The look around between two moves, which keeps the takings near those of a steady person.
constexpr float GLANCE_TIME = 0.5f;
/// For whatever the previous player pressed last to take effect, which may be a change of scene.
constexpr float SETTLING_TIME = 1;

double Now() {
    return Time::PreciseNow(Clock::Real);
}

}  // namespace

DayReport AutoPlayer::PlayDay() {
    driver.Wait(SETTLING_TIME);
    const double deadline = Now() + LONGEST_DAY;
    const auto playWhile = [&](const auto& condition) {
        while (condition()) Now() < deadline ? Act() : GiveUp();
    };
    playWhile([] { return !IsInGame(); });
    report = {.day = Today()};
    playWhile([this] { return !IsInGame() || Today() == report.day; });
    report.money = EventDataManager::Instance()->GetTotalMoneyInt();
    return report;
}

void AutoPlayer::PlayUntilMorningOf(int day) {
    while (Today() < day) PlayDay();
}

void AutoPlayer::PlayFor(float seconds) {
    for (const double end = Now() + seconds; Now() < end;) Act();
}

/// A move may fail through no fault of the game, as when a guest leaves while the tea is being carried over.
void AutoPlayer::Act() {
    try {
        MakeMove();
    } catch (const PlayError& mishap) {
        lastMishap = mishap.what();
        driver.Release();
    }
    driver.Wait(GLANCE_TIME);
}

void AutoPlayer::MakeMove() {
    if (!IsInGame()) return EnterGame(driver);
    if (MoveInGame()) return;

    // Continuing plays the day again, with the money kept.
    SaveAndQuit(driver);
    ++report.replays;
}

bool AutoPlayer::MoveInGame() {
    const Driver::SceneLock inThisScene(driver);
    if (CloseOverlay(driver)) return true;
    // The pop-up takes every press until it is done, even those that a lesson asks for.
    if (FindFirst<WasabiGrindingPopUp>()) {
        GrindWasabi(driver);
        return true;
    }
    if (FollowTutorial(driver)) return true;
    WaitForCurtain(driver);
    if (!IsEvening()) {
        DoShiftChore(driver);
        return true;
    }

    const DaySummaryTracker& summary = *DaySummaryTracker::Instance();
    report.served = summary.OrdersCompleted();
    report.lost = summary.OrdersFailed();
    report.earned = summary.MoneyEarned();
    if (!CanAffordTomorrow()) return false;
    DoEveningErrand(driver);
    return true;
}

void AutoPlayer::GiveUp() const {
    const std::string picture = std::filesystem::absolute(Format("stuck-on-day-{0}.png", Today())).string();
    driver.Shot(picture);
    throw PlayError(Format("stuck on day {0} in the area {1}, see {2}; the last move that failed: {3}", Today(),
                           CurrentSushiArea(), picture, lastMishap.empty() ? "none" : lastMishap));
}

}  // namespace playtest
