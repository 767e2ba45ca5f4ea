/*
 * Takes components from creation to destruction and decides when each hook runs. `Synchronize`
 * compares what a component should be with what it is and runs the create, enable or disable hook
 * it is owed; `RunStarts` then starts the live ones and enters them in the sorted update lists.
 * Destruction has two stages: dismantling runs the farewell hooks and moves ownership to
 * `dismantled`, and `FreeDismantled` later releases the memory. Raw pointers in the update lists
 * stay valid between the two.
 */
#include "engine/scene/world.h"

#include <tuple>

#include "engine/base/lists.h"

namespace engine {
namespace {

void CollectTree(GameObject& top, std::vector<GameObject*>& tree) {
    tree.push_back(&top);
    for (GameObject* child : top.Children()) CollectTree(*child, tree);
}

bool IsInDoomedTree(const GameObject& object) {
    return object.IsBeingDestroyed() || (object.Parent() && IsInDoomedTree(*object.Parent()));
}

}  // namespace

// Equal execution orders fall back to the order of adding: (0, serial 7) runs before (0, serial
// 9), but after (-5, serial 12). Serials are unique, so the order is total.
bool World::RunsBefore(const Component* a, const Component* b) {
    return std::tie(a->executionOrder, a->serial) < std::tie(b->executionOrder, b->serial);
}

GameObject& World::Adopt(std::unique_ptr<GameObject> object) {
    GameObject& adopted = *object;
    objects.emplace(&adopted, std::move(object));
    return adopted;
}

void World::Register(Component& component) {
    component.serial = ++componentsAdded;
    indices.Add(component);
    Synchronize(component);
}

void World::Compose(const Action& build) {
    // A nested call just builds; its components stay held back until the outermost call releases
    // them all in one sorted batch.
    if (std::exchange(isComposing, true)) return build();
    build();
    isComposing = false;
    // The flag must be cleared first, or `Synchronize` would put each component straight back into
    // `heldBack`.
    Synchronize(std::exchange(heldBack, {}));
}

void World::Synchronize(std::vector<Component*> components) {
    std::ranges::sort(components, RunsBefore);
    for (Component* component : components) Synchronize(*component);
}

void World::Synchronize(Component& component) {
    if (isComposing) return heldBack.push_back(&component);

    const GameObject& object = component.Object();
    if (!component.created) {
        // A component on an inactive object stays uncreated, so its create hook waits until a
        // later call finds the object active.
        if (!object.IsActive() || component.dismantling || IsInDoomedTree(object)) return;
        component.created = true;
        component.OnCreate();
        // The create hook may have destroyed its own component or object, which then must not be
        // enabled.
        if (component.doomed || object.doomed) return;
    }

    const bool shouldBeLive = component.enabled && object.IsActive() && !component.dismantling;
    // The new state is stored before the hook runs, so a hook that leads back here for the same
    // component finds nothing owed and does not run twice.
    if (std::exchange(component.live, shouldBeLive) == shouldBeLive) return;
    if (!shouldBeLive) return component.OnDisable();
    if (!component.started) awaitingStart.emplace_back(component);
    component.OnEnable();
}

void World::RunStarts() {
    // A start hook may enable further components; they land in the emptied list and are started by
    // the next round.
    while (!awaitingStart.empty()) {
        RemoveDead(awaitingStart);
        std::vector<Component*> batch(awaitingStart.begin(), awaitingStart.end());
        awaitingStart.clear();
        std::ranges::sort(batch, RunsBefore);
        for (Component* component : batch) {
            // An earlier start hook in the batch may have disabled or doomed this one. If merely
            // disabled, it queues again when it is next enabled.
            if (!component->live || component->doomed || IsInDoomedTree(component->Object())) continue;
            // Disabling and enabling again before the start queues a component twice; the second
            // entry stops here.
            if (std::exchange(component->started, true)) continue;
            for (auto* list : {&updating, &lateUpdating}) {
                // Inserting at the sorted place keeps both lists in execution order without
                // sorting them again.
                list->insert(std::ranges::upper_bound(*list, component, RunsBefore), component);
            }
            component->OnStart();
        }
    }
}

void World::RunUpdates() {
    bool anyResigned = false;
    for (Component* component : updating) {
        if (component->live) component->OnUpdate();
        // Resignations are just noted here, as erasing during the walk would shift the elements
        // under it.
        anyResigned |= !component->wantsUpdate;
    }
    if (anyResigned) std::erase_if(updating, [](const Component* component) { return !component->wantsUpdate; });
}

void World::RunLateUpdates() {
    for (Component* component : lateUpdating) {
        if (component->live) component->OnLateUpdate();
    }
    std::erase_if(lateUpdating, [](const Component* component) { return !component->wantsLateUpdate; });
}

void World::RunQuitHooks() {
    std::vector<Component*> components = FindAll<Component>();
    // The search yields components in order of adding, and a stable sort keeps that order among
    // equal execution orders.
    std::ranges::stable_sort(components, {}, &Component::executionOrder);
    for (Component* component : components) {
        if (component->created && !component->dismantling) component->OnQuit();
    }
}

void World::ScheduleDestruction(GameObject& object, float delay) {
    sentences.push_back({object, Time::PreciseNow(Clock::Game) + delay});
}

void World::RunDestruction() {
    // By index: a destroy hook may doom more, which then goes in this frame too.
    for (std::size_t nextSentence = 0, nextComponent = 0;;) {
        // Doomed components go ahead of objects, including those that a hook adds on the way,
        // since each turn looks here first.
        if (nextComponent < doomedComponents.size()) {
            if (Component* component = doomedComponents[nextComponent++]) Dismantle(*component);
        } else if (nextSentence < sentences.size()) {
            // Copied, because a destroy hook may schedule another destruction and make the vector
            // reallocate.
            const Sentence sentence = sentences[nextSentence++];
            if (sentence.object && sentence.dueTime <= Time::PreciseNow(Clock::Game)) Dismantle(*sentence.object);
        } else {
            break;
        }
    }
    doomedComponents.clear();
    // Objects whose time has not come keep their entry for a later call.
    std::erase_if(sentences, [](const Sentence& sentence) { return !sentence.object; });
}

void World::Dismantle(GameObject& object) {
    DismantleTrees({&object});
}

void World::Dismantle(Component& component) {
    if (std::exchange(component.dismantling, true)) return;
    RunFarewellHooks({&component});
    component.Expire();

    auto& owned = component.Object().components;
    const auto place = std::ranges::find(owned, &component, &std::unique_ptr<Component>::get);
    // Ownership moves before the empty slot is erased, so the component outlives its place in the
    // object until `FreeDismantled`.
    dismantled.push_back(std::move(*place));
    owned.erase(place);
}

void World::DismantleTrees(const std::vector<GameObject*>& tops) {
    std::vector<GameObject*> tree;
    for (GameObject* top : tops) CollectTree(*top, tree);
    std::erase_if(tree, [](const GameObject* object) { return object->dismantling; });

    std::vector<Component*> components;
    for (GameObject* object : tree) {
        // The whole tree is marked before any hook runs, so hooks find all of it inactive, and a
        // nested dismantling skips what is already under way.
        object->doomed = object->dismantling = true;
        object->active = false;
        for (const auto& component : object->components) {
            if (!std::exchange(component->dismantling, true)) components.push_back(component.get());
        }
    }
    RunFarewellHooks(components);

    for (GameObject* object : tree) {
        // Children that a hook added to the dying tree go with it.
        for (GameObject* child : object->ChildrenSnapshot()) {
            if (!child->dismantling) Dismantle(*child);
        }
        // Just the top of a dying tree is cut from its surroundings; links between dying objects
        // stay.
        if (!object->parent || !object->parent->dismantling) object->Unlink();
        for (const auto& component : object->components) component->Expire();
        object->Expire();
        dismantled.push_back(std::move(objects.extract(object).mapped()));
    }
}

void World::RunFarewellHooks(const std::vector<Component*>& components) {
    // Every component is disabled before the first is destroyed, so a destroy hook does not meet a
    // live neighbour from the same group.
    for (Component* component : components) {
        if (std::exchange(component->live, false)) component->OnDisable();
    }
    for (Component* component : components) {
        if (component->created) component->OnDestroy();
    }
}

void World::FreeDismantled() {
    if (dismantled.empty()) return;
    // The update lists hold raw pointers and read `dismantling` through them, so they must be
    // cleaned before `dismantled` is cleared.
    for (auto* list : {&updating, &lateUpdating}) {
        std::erase_if(*list, [](const Component* component) { return component->dismantling; });
    }
    indices.Sweep();
    dismantled.clear();
}

void World::DismantleScene() {
    // Again and again, for what the destroy hooks leave behind.
    const auto belongsToScene = [](const GameObject* root) { return !root->persistent; };
    while (std::ranges::any_of(roots, belongsToScene)) DismantleTrees(Filter(roots, belongsToScene));
}

// Scene objects go first, while the persistent ones still stand for their farewell hooks to use.
void World::DismantleEverything() {
    DismantleScene();
    while (!roots.empty()) DismantleTrees(std::vector(roots));
}

}  // namespace engine
