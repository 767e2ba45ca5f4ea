#pragma once

#include "common/core/prelude.h"

namespace game {

class SFXHelper;

/// A small panel of the status display that springs open and shrinks away, in real time. Its object starts inactive.
class HoverPopup : public Component {
public:
    float popupAnimDuration = 0.25f;  ///< Seconds of real time.
    float popupBounceScale = 1.08f;
    Ref<SFXHelper> sfxHelper;
    Clip popupOpenSound = nullptr;
    Clip popupCloseSound = nullptr;

    void AnimatePopupOpen();
    void AnimatePopupClose();

private:
    Sequence animation;
};

}  // namespace game
