#pragma once

#include "common/core/prelude.h"

namespace game {

/// The publisher's banner, which shows one line for a while.
class Notification : public Component {
public:
    Ref<Image> background;  ///< Its object is switched on and off, and holds the label.
    Ref<Text> label;

    /// `seconds` are real time.
    void Show(std::string text, Color color, float seconds) {
        RestartRoutine(showing, ShowFor(std::move(text), color, seconds));
    }

private:
    Routine ShowFor(std::string text, Color color, float seconds);

    RoutineHandle showing;
};

}  // namespace game
