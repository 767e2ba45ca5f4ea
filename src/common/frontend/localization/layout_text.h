#pragma once

#include "common/core/prelude.h"

namespace game {

/// Lays its label and the label's parent out again at the end of the frame in which it is shown, when the translation
/// is in place.
class LayoutText : public Component {
private:
    void OnEnable() override;
    Routine TranslateUI();
};

}  // namespace game
