/*
 * Combines the groups from the top of the tree down to an object into one alpha and two input
 * flags. A group counts only while enabled, because enabling and disabling it sets and clears the
 * entry in its RectTransform that the walks read.
 */
#include "engine/ui/canvas_group.h"

#include "engine/base/per_run.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

/// They are rare, and knowing them lets a walk of the tree turn back at any other hidden group.
PerRun<std::vector<Ref<CanvasGroup>>> independentGroups;

}  // namespace

void CanvasGroup::SetShown(bool shown) {
    SetAlpha(shown ? 1 : 0);
    SetTakesInput(shown);
}

void CanvasGroup::SetIgnoreParentGroups(bool ignore) {
    ignoresParentGroups = ignore;
    // Removing this group first prevents duplicates when the flag is set twice, and dead
    // references go with it.
    std::erase_if(*independentGroups, [this](Ref<CanvasGroup> group) { return !group || group == this; });
    if (ignore) independentGroups->emplace_back(this);
}

bool CanvasGroup::AnyIgnoresParentsWithin(const GameObject& object) {
    return std::ranges::any_of(*independentGroups,
                               [&](Ref<CanvasGroup> group) { return group && group->Object().IsWithin(object); });
}

void CanvasGroup::OnEnable() {
    RectTransform::Of(*this).parts.group = this;
}

void CanvasGroup::OnDisable() {
    RectTransform::Of(*this).parts.group = nullptr;
}

GroupState GroupState::Of(const GameObject& object) {
    const auto* rect = object.GetComponent<RectTransform>();
    return Above(object).Under(rect ? rect->parts.group : nullptr);
}

GroupState GroupState::Under(const CanvasGroup* group) const {
    if (!group) return *this;
    // Under alpha 0.5, a group of alpha 0.5 yields 0.25; one that ignores its parents starts
    // afresh and yields 0.5.
    const GroupState above = group->IgnoresParentGroups() ? GroupState() : *this;
    return {above.alpha * group->Alpha(), above.interactable && group->interactable,
            above.blocksRaycasts && group->blocksRaycasts};
}

}  // namespace engine
