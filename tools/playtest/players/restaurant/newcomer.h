#pragma once

#include <set>

#include "driver/driver.h"

namespace playtest {

/// Plays the first day as someone who has never seen the game: it does what the tutorial's text says, and presses
/// only what glows, OK, and an arrow that pulses towards where the last text said to go. A drag either starts on
/// something that glows or ends on it. Once the lessons are over it goes on with what they showed it, and nothing else.
class Newcomer {
public:
    explicit Newcomer(Driver& driver) : driver(driver) {}

    /// One thing, or false when there is nothing that it knows to do just now.
    bool Move();
    /// What has glowed so far.
    bool WasShown(const GameObject& object) const;

private:
    bool Read();
    bool Do(const std::vector<GameObject*>& glowing);
    bool ServeExtra(const std::vector<GameObject*>& glowing);
    bool Cook(const std::vector<GameObject*>& glowing);
    bool ClearSeat(const std::vector<GameObject*>& glowing);
    bool TakeTheWaySaid();
    bool Wash();
    void Press(GameObject& object);
    void DragOnto(GameObject& object, const Target& place);

    Driver& driver;
    std::set<std::string> shown;
    std::string lastText;  ///< In English.
};

}  // namespace playtest
