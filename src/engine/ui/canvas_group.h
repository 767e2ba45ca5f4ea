#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Fades a tree of the interface as one, and decides whether it takes the pointer. An invisible group that still blocks
/// raycasts still takes hits.
class CanvasGroup : public Component {
public:
    bool interactable = true;    ///< Whether the controls below respond.
    bool blocksRaycasts = true;  ///< Whether the graphics below can be hit at all.

    float Alpha() const { return alpha; }
    void SetAlpha(float newAlpha) { alpha = Clamp01(newAlpha); }
    /// Sets both `interactable` and `blocksRaycasts`.
    void SetTakesInput(bool takesInput) { interactable = blocksRaycasts = takesInput; }
    /// Opaque and taking input, or neither.
    void SetShown(bool shown);

    bool IgnoresParentGroups() const { return ignoresParentGroups; }
    void SetIgnoreParentGroups(bool ignore);
    /// Whether some group within the object could show or take hits though those above it say no.
    static bool AnyIgnoresParentsWithin(const GameObject& object);

private:
    void OnEnable() override;
    void OnDisable() override;

    float alpha = 1;
    bool ignoresParentGroups = false;
};

/// What the groups on an object and above it add up to.
struct GroupState {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    static GroupState Of(const GameObject& object);
    /// Leaves out the object's own group.
    static GroupState Above(const GameObject& object) { return object.Parent() ? Of(*object.Parent()) : GroupState(); }
    /// One step down the tree, onto an object that may have a group.
    GroupState Under(const CanvasGroup* group) const;
};

}  // namespace engine
