/*
 * Remembers the panel's starting position and width, then refits the background to the text late
 * in each frame. Setting a label therefore needs no layout call of its own.
 */
#include "common/core/pointer/text_panel_view_controller.h"

#include "engine/text/text.h"
#include "engine/ui/image.h"

namespace game {

const std::string& TextPanelViewController::GetLabel() const {
    return text->GetText();
}

void TextPanelViewController::SetLabel(std::string label) {
    text->SetText(std::move(label));
}

void TextPanelViewController::OnStart() {
    initialPosition = RectTransform::Of(*this).AnchoredPosition();
    initialWidth = RectTransform::Of(*image).Width() - padding;
}

void TextPanelViewController::OnLateUpdate() {
    const float width = text->PreferredSize().x + padding;
    RectTransform::Of(*image).SetWidth(width);
    // Shifted from the remembered position rather than the current one, so the panel does not
    // creep further each frame.
    if (center) RectTransform::Of(*this).SetAnchoredPosition(initialPosition - Vec2((width - initialWidth) / 2, 0));
}

}  // namespace game
