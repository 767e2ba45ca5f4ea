#pragma once

#include <set>

#include "driver/driver.h"
#include "restaurant/tutorial/tutorial_step_data.h"

namespace playtest {

/// Plays as someone who has never seen the game, at a person's pace: it reads each text to its end, then does what it
/// says with the text still up, and presses only what glows, OK, and the arrow towards where the text says to go. A
/// drag either starts on something that glows or ends on it. In the evening it pays the bill, as the lesson on the map
/// says, buys what the next day needs and opens the bar again. Once the lessons are over it works as they showed it,
/// still stopping to think before each press: it rings for one guest at a time and serves what each asks, and looks
/// each new recipe up in the book before it makes it.
class Newcomer {
public:
    static constexpr float WORDS_A_MINUTE = 200;
    /// Between one thing and the next: to find it, and to reach for it.
    static constexpr float THINKING_TIME = 1;
    /// The first day's last lesson on the work of a day, at the sink.
    static constexpr int LAST_SHIFT_LESSON = 90130;

    explicit Newcomer(Driver& driver, float wordsAMinute = WORDS_A_MINUTE)
        : driver(driver), wordsAMinute(wordsAMinute) {}

    /// One thing, or false when there is nothing that it knows to do just now.
    bool Move();
    /// What has glowed so far.
    bool WasShown(const GameObject& object) const;

private:
    void Read(const std::string& text, float typing = 0);
    void ReadToTheEnd(const game::TutorialStepData& step);
    bool Answer(const game::TutorialStepData& step, const std::vector<GameObject*>& glowing);
    bool SpendTheEvening();
    /// After the lessons.
    bool Work();
    bool ReadNewRecipeCard();
    bool LookUpNewRecipe();
    bool Do(const std::vector<GameObject*>& glowing);
    bool ServeExtra(const std::vector<GameObject*>& glowing);
    bool Cook(const std::vector<GameObject*>& glowing);
    bool ClearSeat(const std::vector<GameObject*>& glowing);
    /// The arrow to where the last text said to go: one that pulses, or any while the text is up.
    bool TakeTheWaySaid(bool isTextUp);
    bool Wash();
    void Press(GameObject& object);
    void DragOnto(GameObject& object, const Target& place);

    Driver& driver;
    float wordsAMinute;
    std::set<std::string> shown;
    std::set<std::string> learnedRecipes;  ///< In English.
    std::string lastText;                  ///< In English.
    const game::TutorialStepData* read = nullptr;
};

}  // namespace playtest
