#pragma once

#include "driver/driver.h"
#include "players/common/notices.h"

namespace playtest {

struct DayReport {
    int day = 0;
    int served = 0;
    int lost = 0;
    int earned = 0;
    int money = 0;    ///< Left after the bill and the shopping.
    int replays = 0;  ///< How often the day was played again because its bill could not be met.
};

/// Runs the restaurant by pointer and keys, from wherever the game stands. It keeps no plan, but looks at the scene
/// afresh before every move, and presses OK on a notice that comes up. A day that will not end is a `PlayError`, which
/// names a screenshot.
class AutoPlayer {
public:
    explicit AutoPlayer(Driver& driver) : driver(driver), reader(driver) {}

    /// Until the next morning.
    DayReport PlayDay();
    void PlayUntilMorningOf(int day);
    /// Stops between two moves, once that many seconds have passed.
    void PlayFor(float seconds);

private:
    void Act();
    void MakeMove();
    /// One that stays in the game scene, and ends if the scene changes all the same. False in an evening whose bill
    /// cannot be met.
    bool MoveInGame();
    [[noreturn]] void GiveUp() const;

    Driver& driver;
    NoticeReader reader;
    DayReport report;
    std::string lastMishap;
};

}  // namespace playtest
