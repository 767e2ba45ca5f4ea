/*
 * Rebuilds the layout at the end of the frame, so that text set earlier in the same frame is
 * measured.
 */
#include "common/frontend/localization/layout_text.h"

#include "common/frontend/localization/localized_label.h"
#include "engine/ui/label.h"

namespace game {

void LayoutText::OnEnable() {
    if (GetComponent<Label>()) StartRoutine(TranslateUI());
}

Routine LayoutText::TranslateUI() {
    co_await EndOfFrame();
    RebuildOwnAndParentLayout(Object());
}

}  // namespace game
