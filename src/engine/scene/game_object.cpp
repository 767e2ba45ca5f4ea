/*
 * Keeps the object tree and what follows from it: lookup by path, activity, parenthood and poses.
 * Each object stores its own switch and local pose; its effective activity is pushed down the tree
 * when something changes, while its world pose is only marked stale and computed on the next read.
 * Structural changes go through `Unlink` and `Link`, and hooks that follow from activity are left
 * to the world.
 */
#include "engine/scene/game_object.h"

#include "engine/base/lists.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

/// A flattened axis has lost the answer; 0 stands in for it.
float Undo(float value, float scale) {
    return scale == 0 ? 0 : value / scale;
}

// Matches one path segment per level. Siblings that share a name are tried in turn: for "a/b", a
// first "a" without a child "b" does not end the search.
GameObject* FindAmong(const std::vector<GameObject*>& siblings, std::string_view path, Include include) {
    const std::size_t slash = path.find('/');
    for (GameObject* object : siblings) {
        if (object->Name() != path.substr(0, slash)) continue;
        if (!object->IsActive() && include == Include::ActiveOnly) continue;
        if (slash == std::string_view::npos) return object;
        if (GameObject* found = FindAmong(object->Children(), path.substr(slash + 1), include)) return found;
    }
    return nullptr;
}

// Tries the path on the whole sibling list before going deeper, so a match at this level wins over
// one further down. Below inactive objects nothing is searched.
GameObject* FindBelow(const std::vector<GameObject*>& siblings, std::string_view path) {
    if (GameObject* found = FindAmong(siblings, path, Include::ActiveOnly)) return found;
    for (const GameObject* object : siblings) {
        if (GameObject* found = object->IsActive() ? FindBelow(object->Children(), path) : nullptr) return found;
    }
    return nullptr;
}

void CollectTagged(const std::vector<GameObject*>& siblings, std::string_view tag, std::vector<GameObject*>& found) {
    for (GameObject* object : siblings) {
        if (!object->IsActive()) continue;
        if (object->Tag() == tag) found.push_back(object);
        CollectTagged(object->Children(), tag, found);
    }
}

}  // namespace

GameObject::GameObject(std::string name, bool isActive) : name(std::move(name)), activeSelf(isActive) {}

GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name, GameObject* parent, Vec3 position) {
    GameObject& object = CreateInactive(std::move(name), parent, position);
    object.SetActive(true);
    return object;
}

GameObject& GameObject::CreateInactive(std::string name, GameObject* parent, Vec3 position) {
    GameObject& object = World::Get().Adopt(std::unique_ptr<GameObject>(new GameObject(std::move(name), false)));
    // The field can be written directly because a new object's pose starts out stale.
    object.localPosition = position;
    if (parent) object.layer = parent->layer;
    object.Link(parent);
    return object;
}

GameObject* GameObject::Find(std::string_view path) {
    const std::vector<GameObject*>& roots = World::Get().Roots();
    // "/a/b" is matched as "a/b" from the roots only; without the leading "/" the path may begin
    // at any active depth.
    return path.starts_with('/') ? FindAmong(roots, path.substr(1), Include::ActiveOnly) : FindBelow(roots, path);
}

std::vector<GameObject*> GameObject::FindAllWithTag(std::string_view tag) {
    std::vector<GameObject*> found;
    CollectTagged(World::Get().Roots(), tag, found);
    return found;
}

GameObject* GameObject::FindChild(std::string_view path) const {
    return FindAmong(children, path, Include::Inactive);
}

std::string GameObject::Path() const {
    return parent ? parent->Path() + '/' + name : name;
}

void GameObject::SetLayerOfTree(Layer newLayer) {
    layer = newLayer;
    for (GameObject* child : children) child->SetLayerOfTree(newLayer);
}

void GameObject::SetActive(bool isActive) {
    if (activeSelf == isActive || dismantling) return;
    activeSelf = isActive;
    RefreshActive();
    // The parent hears of the switch even when an inactive ancestor keeps this object's effective
    // state unchanged.
    if (parent) parent->NotifyChildrenChanged();
}

void GameObject::RefreshActive() {
    // The whole tree changes before any hook runs, so that no hook sees it half switched.
    std::vector<Component*> affected;
    PropagateActive(affected);
    World::Get().Synchronize(std::move(affected));
}

void GameObject::PropagateActive(std::vector<Component*>& affected) {
    const bool shouldBeActive = activeSelf && (!parent || parent->active);
    // Descendants depend on this object only through `active`, so if it stays the same the whole
    // subtree is already right. A child whose own switch is off likewise stays off when its parent
    // wakes.
    if (active == shouldBeActive) return;
    active = shouldBeActive;
    for (const auto& component : components) {
        if (!active) component->StopAllRoutines();
        affected.push_back(component.get());
    }
    for (GameObject* child : children) child->PropagateActive(affected);
}

void GameObject::Destroy() {
    if (!std::exchange(doomed, true)) World::Get().ScheduleDestruction(*this, 0);
}

void GameObject::DestroyAfter(float gameSeconds) {
    // `doomed` is not set here, so a call to `Destroy` during the delay still takes effect.
    World::Get().ScheduleDestruction(*this, gameSeconds);
}

void GameObject::DestroyNow() {
    World::Get().Dismantle(*this);
}

void GameObject::DestroyChildren() {
    for (GameObject* child : children) child->Destroy();
}

GameObject& GameObject::Root() {
    return parent ? parent->Root() : *this;
}

bool GameObject::IsWithin(const GameObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

void GameObject::SetParent(GameObject* newParent, Space keep) {
    if (newParent == parent || dismantling || (newParent && newParent->dismantling)) return;
    // Linking an object beneath itself would close a loop, and the recursive walks up and down the
    // tree would never end.
    if (newParent && newParent->IsWithin(*this)) Panic(Format("\"{0}\" cannot become its own descendant", name));

    // This must be a copy taken before the move: the setters below make the cached pose stale, and
    // it is then recomputed under the new parent.
    const WorldPose before = Pose();
    Unlink();
    Link(newParent);
    if (keep == Space::World) {
        const Vec3 outer = parent ? parent->Scale() : Vec3(1);
        SetPosition({before.matrix.origin, before.depth});
        SetRotation(before.rotation);
        // A world scale of 2 under a parent scaled by 4 becomes a local scale of 0.5.
        SetLocalScale({Undo(before.scale.x, outer.x), Undo(before.scale.y, outer.y), Undo(before.scale.z, outer.z)});
    }
    // These hooks run before activity is refreshed, so a component learns of its new parent before
    // any enabling or disabling that the move causes.
    for (Component* component : GetComponents<Component>()) component->OnParentChanged(keep);
    RefreshActive();
}

std::vector<GameObject*>& GameObject::Siblings() const {
    return parent ? parent->children : World::Get().roots;
}

void GameObject::Link(GameObject* newParent) {
    parent = newParent;
    // `Siblings` picks its list by `parent`, which therefore has to be set first; `Unlink` for the
    // same reason erases before it clears `parent`.
    Siblings().push_back(this);
    InvalidatePose();
    if (parent) parent->NotifyChildrenChanged();
}

void GameObject::Unlink() {
    std::erase(Siblings(), this);
    if (GameObject* former = std::exchange(parent, nullptr)) former->NotifyChildrenChanged();
}

void GameObject::NotifyChildrenChanged() {
    // Goes by index and rereads the size, because a hook that adds a component may move the
    // vector's storage.
    for (std::size_t i = 0; i < components.size(); ++i) components[i]->OnChildrenChanged();
}

int GameObject::SiblingIndex() const {
    return IndexOf(Siblings(), this);
}

void GameObject::SetSiblingIndex(int index) {
    std::vector<GameObject*>& siblings = Siblings();
    if (std::erase(siblings, this) == 0) return;
    // The index counts the siblings without this object: moving A to 1 in A, B, C gives B, A, C.
    // Anything above 2 is clamped there to 2, which is how `SetAsLastSibling` can pass the full
    // count.
    siblings.insert(siblings.begin() + Clamp(index, 0, Count(siblings)), this);
    if (parent) parent->NotifyChildrenChanged();
}

void GameObject::SetAsLastSibling() {
    SetSiblingIndex(Count(Siblings()));
}

void GameObject::SetLocalPosition(Vec3 position) {
    if (std::exchange(localPosition, position) != position) InvalidatePose();
}

void GameObject::SetLocalRotation(float degrees) {
    if (std::exchange(localRotation, degrees) != degrees) InvalidatePose();
}

void GameObject::SetLocalScale(Vec3 scale) {
    if (std::exchange(localScale, scale) != scale) InvalidatePose();
}

void GameObject::SetRotation(float degrees) {
    // Under a mirrored parent, local turns run the other way. With the parent at 30 degrees and a
    // target of 50, the local value is -20, which `RefreshPose` turns back into 30 + 20 = 50.
    SetLocalRotation(parent ? (degrees - parent->Rotation()) * parent->Handedness() : degrees);
}

Vec3 GameObject::ToWorld(Vec3 localPoint) const {
    return {Pose().matrix.Apply(Vec2(localPoint)), Pose().depth + localPoint.z * Pose().scale.z};
}

Vec3 GameObject::ToLocal(Vec3 worldPoint) const {
    return {Pose().matrix.Inverse().Apply(Vec2(worldPoint)), Undo(worldPoint.z - Pose().depth, Pose().scale.z)};
}

float GameObject::Handedness() const {
    // One negative axis mirrors the plane; two amount to a half turn and keep its orientation.
    return Scale().x * Scale().y < 0 ? -1 : 1;
}

void GameObject::RefreshPose() const {
    const Affine local = Affine::From(Vec2(localPosition), localRotation, Vec2(localScale));
    if (parent) {
        // Asking the parent for its pose refreshes any stale ancestors first, so a fresh object
        // never hangs below a stale one. Depth has no rotation: a parent at depth 10 with z scale
        // 2 puts a local z of 3 at 16.
        const WorldPose& outer = parent->Pose();
        pose = {outer.matrix * local, outer.depth + localPosition.z * outer.scale.z,
                outer.rotation + localRotation * parent->Handedness(), outer.scale * localScale};
    } else {
        pose = {local, localPosition.z, localRotation, localScale};
    }
    poseIsStale = false;
}

void GameObject::InvalidatePose() {
    // Stopping here is sound only because everything below a stale object is already stale. It
    // keeps repeated moves between two reads cheap.
    if (std::exchange(poseIsStale, true)) return;
    for (GameObject* child : children) child->InvalidatePose();
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& added = *components.emplace_back(std::move(component));
    // The owner is set before registration, since hooks that run from there may reach for the
    // object.
    added.object = this;
    World::Get().Register(added);
}

bool GameObject::SendMessage(std::string_view method, const std::string& argument) {
    bool wasKnown = false;
    // `|=` does not short-circuit, so every component gets the message even after one has known
    // it.
    for (Component* component : GetComponents<Component>()) wasKnown |= component->OnMessage(method, argument);
    return wasKnown;
}

GameObject& Instantiate(const Template& source, GameObject* parent) {
    GameObject& object = source();
    object.SetParent(parent, Space::Local);
    object.SetActive(true);
    return object;
}

GameObject& Instantiate(const Template& source, Vec3 position, GameObject* parent) {
    GameObject& object = source();
    object.SetParent(parent, Space::Local);
    // The position comes after the parent, through which it is converted, and before activation,
    // so that create hooks already find the object in place.
    object.SetPosition(position);
    object.SetActive(true);
    return object;
}

}  // namespace engine
