/*
 * Puts the save notice on a canvas of its own, so it needs nothing from the city.
 */
#include "scenes/vending/city/save_notice_screen.h"

#include "scenes/common/overlays.h"
#include "scenes/common/ui_kit.h"
#include "vending/core/save_notice.h"

namespace game::vending {

void BuildSaveNotice(const City& /*city*/) {
    AddPlayerNotice<SaveNotice>(kit::AddCanvas("SaveNoticeCanvas", canvas_order::SAVE_NOTICE));
}

}  // namespace game::vending
