#pragma once

#include "common/core/prelude.h"

namespace engine {
class ReadAhead;
}

namespace game {

class SFXHelper;

/// The way to the city map. It shows in town, and in the restaurant once the day's summary was dismissed, and while it
/// shows the map is read ahead. Its object needs a canvas group and stays active.
class OpenMapButton : public Component {
public:
    Ref<Button> button;  ///< The one on the same object unless set.
    Ref<SFXHelper> sfxHelper;
    Clip clickSound = nullptr;

private:
    void OnStart() override;
    void OnUpdate() override { UpdateVisibility(); }

    void UpdateVisibility();
    void OnClicked();

    Ref<CanvasGroup> canvasGroup;
    Ref<ReadAhead> mapAhead;  ///< Names the map while the button shows, one press away.
};

}  // namespace game
