/*
 * Pulls the chosen settings down from an ancestor's group each frame, overwriting other changes to
 * them.
 */
#include "common/core/widgets/canvas_group_inheritor.h"

#include "engine/ui/canvas_group.h"

namespace game {

void CanvasGroupInheritor::OnUpdate() {
    auto* own = GetComponent<CanvasGroup>();
    const GameObject* parent = Object().Parent();
    // Starting at the parent keeps the object's own group from being found as its source.
    const CanvasGroup* above = parent ? parent->GetComponentInParent<CanvasGroup>() : nullptr;
    if (!own || !above) return;
    if (inheritAlpha) own->SetAlpha(above->Alpha());
    if (inheritInteractable) own->interactable = above->interactable;
    if (inheritBlocksRaycasts) own->blocksRaycasts = above->blocksRaycasts;
}

}  // namespace game
