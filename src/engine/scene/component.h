#pragma once

#include "engine/base/event.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_memory.h"
#include "engine/time/routine.h"

namespace engine {

class Collider;

/// One piece of an object's looks or behaviour. A subclass overrides the hooks it needs; the constructor is too early
/// to reach the object.
class Component : public Tracked {
public:
    static void* operator new(std::size_t size) { return scene_memory::Allocate(size); }
    static void operator delete(void* memory, std::size_t size) { scene_memory::Free(memory, size); }

    GameObject& Object() const { return *object; }
    const std::string& Name() const { return object->Name(); }
    Vec3 Position() const { return object->Position(); }
    void SetPosition(Vec3 position) { object->SetPosition(position); }
    template <class T>
    T* GetComponent() const {
        return object->GetComponent<T>();
    }

    bool IsEnabled() const { return enabled; }
    /// A disabled component gets no updates. Its routines go on, and it still hears events and the pointer.
    void SetEnabled(bool isEnabled);
    /// Counts the calls of `SetEnabled`, also those that changed nothing. Whoever switches another's component off for
    /// a while can tell by it whether the owner has decided otherwise since.
    std::uint32_t SwitchCount() const { return switchCount; }
    /// Between its enable and disable hooks.
    bool IsActiveAndEnabled() const { return live; }

    /// Lower numbers are created, started and updated first; equal ones in the order they were added. Set it before
    /// the component starts.
    void SetExecutionOrder(int order) { executionOrder = order; }

    /// Removes this component, not its object, at the end of the frame.
    void DestroyComponent();
    void DestroyComponentNow();

    /// Runs the routine up to its first wait. It is stopped when the object is deactivated or destroyed, and does not
    /// start on an inactive one.
    RoutineHandle StartRoutine(Routine routine);
    /// Stops what `handle` names and puts the new routine in its place.
    void RestartRoutine(RoutineHandle& handle, Routine routine);
    void StopAllRoutines() { ++routineGroup; }

    /// Calls in game time. Unlike routines they go on while the object is inactive.
    RoutineHandle CallAfter(float delay, Action call);
    RoutineHandle CallRepeatedly(float firstDelay, float interval, Action call);
    void CancelCalls() { ++callGroup; }

    /// The pointer on a collider of this object. `Held` and `Up` follow a press wherever the pointer goes.
    virtual void OnPointerEnter() {}
    virtual void OnPointerOver() {}
    virtual void OnPointerDown() {}
    virtual void OnPointerHeld() {}
    virtual void OnPointerUp() {}
    virtual void OnPointerExit() {}

    /// Another collider overlaps one of this object's, and one of the two is a trigger.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    /// Once, when the object is first active, also for a disabled component.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first update. Every create hook of the scene has run by then.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only after `OnCreate`. Handles to the component are still good in here.
    virtual void OnDestroy() {}
    /// The program is about to end; the scene is still whole.
    virtual void OnQuit() {}

    /// These two also reach components that are inactive or not yet created.
    virtual void OnParentChanged(Space /*kept*/) {}
    /// A child came, went, moved among its siblings or was switched on or off.
    virtual void OnChildrenChanged() {}
    /// Returns whether the component knows the method.
    virtual bool OnMessage(std::string_view /*method*/, const std::string& /*argument*/) { return false; }

private:
    friend class GameObject;
    friend class World;

    // Left as they are, these take the component off the list that calls them. They are private so that an override
    // cannot do so by calling its base.
    virtual void OnUpdate() { wantsUpdate = false; }
    virtual void OnLateUpdate() { wantsLateUpdate = false; }

    GameObject* object = nullptr;
    std::uint64_t serial = 0;
    int executionOrder = 0;
    std::uint32_t switchCount = 0;
    std::uint32_t routineGroup = 0;
    std::uint32_t callGroup = 0;
    bool enabled = true;
    bool created = false;
    bool live = false;
    bool started = false;
    bool doomed = false;
    bool dismantling = false;
    bool wantsUpdate = true;
    bool wantsLateUpdate = true;
};

/// Switches the component's object. Does nothing for a component that is absent.
inline void SetActive(Component* component, bool isActive) {
    if (component) component->Object().SetActive(isActive);
}

}  // namespace engine
