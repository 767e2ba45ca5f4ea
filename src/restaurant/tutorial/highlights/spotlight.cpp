/*
 * Hangs markers over targets and can switch off the colliders outside a chosen set. The marked
 * targets feed that set, and each collider switched off is remembered for restoring.
 */
#include "restaurant/tutorial/highlights/spotlight.h"

#include "engine/physics/collider.h"

namespace game {

GameObject& Spotlight::Mark(GameObject& target, const Template& marker) {
    constexpr float MARKER_HEIGHT = 1.5f;
    GameObject& made = Instantiate(marker, target.Position());
    made.SetParent(&target);
    // Set after parenting, so the height counts in the target's own space.
    made.SetLocalPosition({0, MARKER_HEIGHT, 0});
    activeHighlights.emplace_back(made);
    markedTargets.emplace_back(target);
    return made;
}

void Spotlight::RemoveHighlight(GameObject& marker) {
    // The target stays in markedTargets, so BlockExcept goes on allowing it until ClearHighlight.
    std::erase(activeHighlights, &marker);
    marker.Destroy();
}

void Spotlight::ClearHighlight() {
    for (GameObject* marker : std::exchange(activeHighlights, {})) Destroy(marker);
    markedTargets.clear();
}

void Spotlight::RemoveHighlightsWhere(const std::function<bool(const GameObject& target)>& isDone) {
    // Loops over a copy because RemoveHighlight erases from the list itself.
    for (GameObject* marker : std::vector<GameObject*>(activeHighlights.begin(), activeHighlights.end())) {
        if (marker && marker->Parent() && isDone(*marker->Parent())) RemoveHighlight(*marker);
    }
}

std::vector<GameObject*> Spotlight::GlowingTargets() const {
    std::vector<GameObject*> targets;
    for (const GameObject* marker : activeHighlights) {
        if (marker) targets.push_back(marker->Parent());
    }
    return targets;
}

void Spotlight::BlockExcept(std::vector<GameObject*> allowed) {
    allowed.insert(allowed.end(), markedTargets.begin(), markedTargets.end());
    std::erase(allowed, nullptr);
    BlockOutside(allowed);
}

void Spotlight::BlockOutside(const std::vector<GameObject*>& allowed) {
    // Must come first: colliders still off from an earlier block would be skipped below, even if
    // allowed now.
    RestoreBlockedInteractions();
    ForEach<Collider>([&](Collider& collider) {
        const auto covers = [&collider](const GameObject* object) { return collider.Object().IsWithin(*object); };
        if (!collider.IsEnabled() || std::ranges::any_of(allowed, covers)) return;
        collider.SetEnabled(false);
        // The count is read after switching off, so it includes this switch.
        disabledByTutorial.push_back({collider, collider.SwitchCount()});
    });
}

void Spotlight::RestoreBlockedInteractions() {
    for (const auto& [collider, switchCount] : std::exchange(disabledByTutorial, {})) {
        // A different count means something else has switched the collider since, and its choice
        // is left standing.
        if (collider && collider->SwitchCount() == switchCount) collider->SetEnabled(true);
    }
}

}  // namespace game
