#pragma once

#include <vector>

#include "engine/scene/component.h"

/// Finds components by class, base class or interface, in the order they were added, enabled or not. Each type has an
/// index of its own, so a search costs nothing for the rest of the scene.

namespace engine {
namespace detail {

struct IndexEntry {
    Component* component;
    void* asType;
    HandleId id;

    bool Matches(Include include) const {
        return id.IsAlive() && (include == Include::Inactive || component->Object().IsActive());
    }
};

using IndexCast = void* (*)(Component*);

std::size_t NextTypeNumber();
const std::vector<IndexEntry>& IndexFor(std::size_t typeNumber, IndexCast cast);

template <class T>
const std::vector<IndexEntry>& IndexOfType() {
    static const std::size_t number = NextTypeNumber();
    return IndexFor(number, [](Component* component) -> void* { return dynamic_cast<T*>(component); });
}

}  // namespace detail

/// Calls `visit(T&)` without allocating. Components added on the way are not visited.
template <class T, class Visit>
void ForEach(Visit visit, Include include = Include::ActiveOnly) {
    const std::vector<detail::IndexEntry>& entries = detail::IndexOfType<T>();
    for (std::size_t i = 0, count = entries.size(); i < count; ++i) {
        if (entries[i].Matches(include)) visit(*static_cast<T*>(entries[i].asType));
    }
}

template <class T>
std::vector<T*> FindAll(Include include = Include::ActiveOnly) {
    std::vector<T*> found;
    ForEach<T>([&found](T& match) { found.push_back(&match); }, include);
    return found;
}

/// The first for which `test(T&)` holds, or null.
template <class T, class Test>
T* FindFirstWhere(Test test, Include include = Include::ActiveOnly) {
    const std::vector<detail::IndexEntry>& entries = detail::IndexOfType<T>();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        T* candidate = static_cast<T*>(entries[i].asType);
        if (entries[i].Matches(include) && std::invoke(test, *candidate)) return candidate;
    }
    return nullptr;
}

template <class T>
T* FindFirst(Include include = Include::ActiveOnly) {
    return FindFirstWhere<T>([](const T&) { return true; }, include);
}

}  // namespace engine
