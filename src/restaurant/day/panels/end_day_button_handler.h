#pragma once

#include "common/core/prelude.h"

namespace game {

/// A button that hides its canvas and opens the city map, whatever the time of day.
class EndDayButtonHandler : public Component {
public:
    Ref<Button> endDayButton;  ///< The object's own when unset.
    Ref<GameObject> endDayCanvas;

    void OnEndDayClicked();

private:
    void OnCreate() override;
};

}  // namespace game
