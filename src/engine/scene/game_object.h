#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene_memory.h"

namespace engine {

class Component;

enum class Space { World, Local };
enum class Include { ActiveOnly, Inactive };

/// A named node of the scene: a place in the world, children, and the components that give it looks and behaviour.
/// The scene owns it. A plain pointer to it is good until the end of the frame; keep a `Ref` for longer.
class GameObject final : public Tracked {
public:
    static void* operator new(std::size_t size) { return scene_memory::Allocate(size); }
    static void operator delete(void* memory, std::size_t size) { scene_memory::Free(memory, size); }

    /// `position` is in the parent's space, and the object takes the parent's layer.
    static GameObject& Create(std::string name, GameObject* parent = nullptr, Vec3 position = {});
    /// The root of a template: nothing in it wakes before it is activated.
    static GameObject& CreateInactive(std::string name, GameObject* parent = nullptr, Vec3 position = {});
    GameObject& AddChild(std::string name, Vec3 position = {}) { return Create(std::move(name), this, position); }
    ~GameObject() override;

    /// The first active object with this name, or at the end of this "/" path. A leading "/" starts at a root.
    static GameObject* Find(std::string_view path);
    static std::vector<GameObject*> FindAllWithTag(std::string_view tag);

    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }
    /// The names from its root down, joined by "/".
    std::string Path() const;
    const std::string& Tag() const { return tag; }
    void SetTag(std::string newTag) { tag = std::move(newTag); }
    Layer GetLayer() const { return layer; }
    void SetLayer(Layer newLayer) { layer = newLayer; }
    void SetLayerOfTree(Layer newLayer);

    bool IsActiveSelf() const { return activeSelf; }
    /// Itself and all its ancestors.
    bool IsActive() const { return active; }
    void SetActive(bool isActive);

    /// At the end of the frame, with the children it has then.
    void Destroy();
    void DestroyAfter(float gameSeconds);
    /// Runs the hooks and empties the handles at once.
    void DestroyNow();
    void DestroyChildren();
    bool IsBeingDestroyed() const { return doomed; }
    /// Lets this object's root outlive scene loads.
    void KeepAcrossScenes() { Root().persistent = true; }

    GameObject* Parent() const { return parent; }
    GameObject& Root();
    /// Changes with the tree: loop over `ChildrenSnapshot` to add, move or destroy children on the way.
    const std::vector<GameObject*>& Children() const { return children; }
    std::vector<GameObject*> ChildrenSnapshot() const { return children; }
    /// Keeps the object's pose in the given space and makes it the last child. Null makes it a root.
    void SetParent(GameObject* newParent, Space keep = Space::World);
    /// True for the object itself, too.
    bool IsWithin(const GameObject& ancestor) const;
    /// A direct child by name or a descendant by "/" path, active or not.
    GameObject* FindChild(std::string_view path) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();

    Vec3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(Vec3 position);
    /// Degrees counter-clockwise.
    float LocalRotation() const { return localRotation; }
    void SetLocalRotation(float degrees);
    Vec3 LocalScale() const { return localScale; }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    Vec3 Position() const { return {Pose().matrix.origin, Pose().depth}; }
    void SetPosition(Vec3 position) { SetLocalPosition(parent ? parent->ToLocal(position) : position); }
    void Translate(Vec3 offset) { SetPosition(Position() + offset); }
    float Rotation() const { return Pose().rotation; }
    void SetRotation(float degrees);
    /// The product of the scales from the root down.
    Vec3 Scale() const { return Pose().scale; }
    const Affine& LocalToWorld() const { return Pose().matrix; }
    Vec3 ToWorld(Vec3 localPoint) const;
    Vec3 ToLocal(Vec3 worldPoint) const;

    /// On an active object the create and enable hooks run at once, except while a scene is being composed.
    template <class T, class... Arguments>
    T& AddComponent(Arguments&&... arguments) {
        static_assert(alignof(T) <= scene_memory::ALIGNMENT, "Scene memory does not keep so strict an alignment");
        auto component = std::make_unique<T>(std::forward<Arguments>(arguments)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }
    /// `T` may be a base class or an interface, here and below.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    template <class T>
    T& GetOrAddComponent() {
        T* present = GetComponent<T>();
        return present ? *present : AddComponent<T>();
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        Collect(found, false, Include::Inactive);
        return found;
    }
    /// On the object itself and below it, parents first.
    template <class T>
    std::vector<T*> GetComponentsInChildren(Include include = Include::ActiveOnly) const {
        std::vector<T*> found;
        Collect(found, true, include);
        return found;
    }
    template <class T>
    T* GetComponentInChildren(Include include = Include::ActiveOnly) const {
        const std::vector<T*> found = GetComponentsInChildren<T>(include);
        return found.empty() ? nullptr : found.front();
    }
    /// On the object itself or the nearest ancestor that has one.
    template <class T>
    T* GetComponentInParent() const {
        T* own = GetComponent<T>();
        return own || !parent ? own : parent->GetComponentInParent<T>();
    }

    /// Offers a message to each component's `OnMessage`. False when none knew the method.
    bool SendMessage(std::string_view method, const std::string& argument);

private:
    friend class World;

    struct WorldPose {
        Affine matrix;
        float depth = 0;
        float rotation = 0;
        Vec3 scale{1};
    };

    GameObject(std::string name, bool isActive);

    template <class T>
    void Collect(std::vector<T*>& found, bool descend, Include include) const {
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
        if (!descend) return;
        for (const GameObject* child : children) {
            if (child->activeSelf || include == Include::Inactive) child->Collect(found, true, include);
        }
    }

    const WorldPose& Pose() const {
        if (poseIsStale) RefreshPose();
        return pose;
    }
    void RefreshPose() const;
    void InvalidatePose();
    float Handedness() const;

    void Attach(std::unique_ptr<Component> component);
    std::vector<GameObject*>& Siblings() const;
    void Link(GameObject* newParent);
    void Unlink();
    void NotifyChildrenChanged();
    void RefreshActive();
    void PropagateActive(std::vector<Component*>& affected);

    std::string name;
    std::string tag;
    Layer layer = Layer::Default;
    bool activeSelf;
    bool active = false;
    bool doomed = false;
    bool dismantling = false;
    bool persistent = false;
    mutable bool poseIsStale = true;  ///< A stale object has only stale descendants.

    Vec3 localPosition;
    float localRotation = 0;
    Vec3 localScale{1};
    mutable WorldPose pose;

    GameObject* parent = nullptr;
    std::vector<GameObject*> children;
    std::vector<std::unique_ptr<Component>> components;
};

/// Builds a new, inactive object each time it is called.
using Template = std::function<GameObject&()>;

/// Builds the template under `parent`, keeping its local pose, and activates it.
GameObject& Instantiate(const Template& source, GameObject* parent = nullptr);
/// The same, at a world position.
GameObject& Instantiate(const Template& source, Vec3 position, GameObject* parent = nullptr);

/// Does nothing for an object that is absent.
inline void SetActive(GameObject* object, bool isActive) {
    if (object) object->SetActive(isActive);
}
inline void Destroy(GameObject* object) {
    if (object) object->Destroy();
}

}  // namespace engine
