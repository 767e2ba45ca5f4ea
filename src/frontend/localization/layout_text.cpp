/*
 * On being enabled beside a label, waits for the end of the frame and then rebuilds the layout.
 */
#include "frontend/localization/layout_text.h"

#include "engine/ui/label.h"
#include "frontend/localization/localized_label.h"

namespace game {

void LayoutText::OnEnable() {
    if (GetComponent<Label>()) StartRoutine(TranslateUI());
}

Routine LayoutText::TranslateUI() {
    co_await EndOfFrame();
    RebuildOwnAndParentLayout(Object());
}

}  // namespace game
