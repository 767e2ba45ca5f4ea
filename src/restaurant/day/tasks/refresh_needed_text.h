#pragma once

#include "common/core/prelude.h"

namespace game {

/// Lays out its text and the text's parent afresh at the end of the frame in which it is enabled.
class RefreshNeededText : public Component {
public:
    void RepeatStart() { StartRoutine(RebuildAtEndOfFrame()); }

private:
    void OnEnable() override;
    Routine RebuildAtEndOfFrame();
};

}  // namespace game
