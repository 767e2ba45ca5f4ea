/*
 * Shows one page with its tab highlight at a time, and picks a control's picture by the saved
 * input mode.
 */
#include "restaurant/frontend/control_pages.h"

#include "common/persistence/preferences/pref_keys.h"
#include "common/persistence/preferences/save.h"
#include "engine/ui/image.h"

namespace game {

void TabbedPages::ShowPage(int index) const {
    for (int i = 0; i < Count(contents); ++i) SetActive(contents[i], i == index);
    for (int i = 0; i < Count(tabs); ++i) tabs[i]->Children().front()->SetActive(i == index);
}

void ControlButton::Refresh() {
    // The order gives the saved number its meaning, 0 to 3. Any other number leaves the picture as
    // it is.
    const std::array icons{KeyboardControlIcon, XboxControlIcon, PlaystationControlIcon, SteamDeckControlIcon};
    if (const int mode = Save::ReadInt(pref_keys::INPUT_MODE, 0); HasIndex(icons, mode))
        ControlImage->SetSprite(icons[mode]);
}

}  // namespace game
