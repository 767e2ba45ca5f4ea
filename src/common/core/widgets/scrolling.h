#pragma once

#include "common/core/prelude.h"
#include "engine/ui/scroll_view.h"

namespace game {

/// Scrolls a list to the entry that the keys or the pad have selected. It reacts to a change of entry only, so the
/// player can still scroll away from it.
class AutoScrollRect : public Component {
public:
    Ref<ScrollView> scrollRect;
    float bottomOverflow = 150;  ///< Room kept in view below the entry.

private:
    void OnUpdate() override;

    float previousSelectedPosition = 0;
};

/// A scroll view that moves by one step a wheel event, however large a turn the device reports.
class ScrollRectCustom : public ScrollView {
public:
    void OnUiScroll(const PointerEvent& event) override;
};

/// Puts the scroll view on its object back at its top whenever it is shown.
class ScrollToTop : public Component {
public:
    static void ScrollTop(ScrollView& view) { view.ScrollToTop(); }

private:
    void OnEnable() override { ScrollTop(*GetComponent<ScrollView>()); }
};

}  // namespace game
