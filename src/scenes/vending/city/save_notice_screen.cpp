#include "scenes/vending/city/save_notice_screen.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "scenes/common/ui_kit.h"
#include "vending/core/save_notice.h"

namespace game::vending {

void BuildSaveNotice(const City& /*city*/) {
    CanvasGroup& group = kit::AddGroup(kit::AddCanvas("SaveNoticeCanvas", canvas_order::SAVE_NOTICE), "SaveNotice");
    group.SetShown(false);
    auto& notice = group.Object().AddComponent<SaveNotice>();
    notice.group = group;
    kit::AddBackdrop(group, "Shield", 0.4f);
    Image& sheet = kit::AddPanel(group, "Sheet", kit::Center({1100, 420}));
    Label& message = kit::AddValue(sheet, "Text", "", kit::Inset(40, 40, 30, 130));
    message.ShrinkToFit(18);
    notice.message = message;
    kit::AddButton(sheet, "Ok", "OK", kit::Bottom({240, 80}, {0, 30})).OnClick.Subscribe(&notice, &SaveNotice::Dismiss);
}

}  // namespace game::vending
