#pragma once

#include "common/core/prelude.h"

namespace game {

/// Steers the player's hands: it puts markers on what matters, and switches off the colliders of what does not.
class Spotlight {
public:
    /// Hangs a new marker over the target and returns it.
    GameObject& Mark(GameObject& target, const Template& marker);
    /// The target stays usable: it may be needed again, as when a plate is picked up and put back.
    void RemoveHighlight(GameObject& marker);
    bool IsLive(const GameObject& marker) const { return Contains(activeHighlights, &marker); }
    void ClearHighlight();
    /// Takes down the markers over the targets that no longer need pointing at.
    void RemoveHighlightsWhere(const std::function<bool(const GameObject& target)>& isDone);
    std::vector<GameObject*> GlowingTargets() const;

    void BlockAllWorldInteractions() { BlockOutside({}); }
    /// All but the marked targets, these objects, and what hangs under either. Colliders made later are not touched.
    void BlockExcept(std::vector<GameObject*> allowed);
    /// Only the colliders that this switched off, and of those not the ones that the game has switched since.
    void RestoreBlockedInteractions();

private:
    struct Blocked {
        Ref<Collider> collider;
        std::uint32_t switchCount;
    };

    void BlockOutside(const std::vector<GameObject*>& allowed);

    std::vector<Ref<GameObject>> activeHighlights;
    std::vector<Ref<GameObject>> markedTargets;
    std::vector<Blocked> disabledByTutorial;
};

}  // namespace game
