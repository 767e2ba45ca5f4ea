#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/base/service.h"
#include "engine/scene/type_indices.h"

namespace engine {

/// Owns every object and takes their components through the life cycle.
///
/// Whatever is destroyed keeps its memory until the end of the frame, so code that is running inside it, or looping
/// over a list that holds it, can always finish.
class World : public Service<World> {
public:
    const std::vector<GameObject*>& Roots() const { return roots; }
    std::size_t ObjectCount() const { return objects.size(); }
    TypeIndices& Indices() { return indices; }

    /// Holds back all create and enable hooks while `build` runs, then runs them in execution order.
    void Compose(const Action& build);

    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void RunQuitHooks();
    /// Dismantles what is due. Its memory goes with the next `FreeDismantled`.
    void RunDestruction();
    void FreeDismantled();
    void DismantleScene();
    void DismantleEverything();

private:
    friend class Component;
    friend class GameObject;

    struct Sentence {
        Ref<GameObject> object;
        double dueTime;
    };

    static bool RunsBefore(const Component* a, const Component* b);

    GameObject& Adopt(std::unique_ptr<GameObject> object);
    void Register(Component& component);
    /// Runs whichever of the create, enable and disable hooks the component is owed.
    void Synchronize(Component& component);
    void Synchronize(std::vector<Component*> components);

    void ScheduleDestruction(GameObject& object, float delay);
    void ScheduleDestruction(Component& component) { doomedComponents.emplace_back(component); }
    void Dismantle(GameObject& object);
    void Dismantle(Component& component);
    void DismantleTrees(const std::vector<GameObject*>& tops);
    void RunFarewellHooks(const std::vector<Component*>& components);

    std::unordered_map<const GameObject*, std::unique_ptr<GameObject>> objects;
    std::vector<GameObject*> roots;
    TypeIndices indices;
    std::uint64_t componentsAdded = 0;

    bool isComposing = false;
    std::vector<Component*> heldBack;
    std::vector<Ref<Component>> awaitingStart;
    std::vector<Component*> updating;
    std::vector<Component*> lateUpdating;

    std::vector<Sentence> sentences;
    std::vector<Ref<Component>> doomedComponents;
    std::vector<std::unique_ptr<Tracked>> dismantled;
};

}  // namespace engine
