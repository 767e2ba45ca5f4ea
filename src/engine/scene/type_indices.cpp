/*
 * Keeps a list of matching components for each type searched for, built on the first search and
 * extended as components are added. `Add` looks up a cache from concrete class to the indices it
 * belongs in, so the casts that find those indices run once per class until the cache is cleared.
 */
#include "engine/scene/type_indices.h"

#include "engine/scene/world.h"

namespace engine {

std::size_t detail::NextTypeNumber() {
    static std::size_t count = 0;
    return count++;
}

const std::vector<detail::IndexEntry>& detail::IndexFor(std::size_t typeNumber, IndexCast cast) {
    return World::Get().Indices().For(typeNumber, cast);
}

void TypeIndices::Add(Component& component) {
    everything.emplace_back(component);
    for (Index* index : IndicesOfClass(component)) {
        index->entries.push_back({&component, index->cast(&component), component.Id()});
    }
}

const std::vector<detail::IndexEntry>& TypeIndices::For(std::size_t typeNumber, detail::IndexCast cast) {
    if (typeNumber >= byTypeNumber.size()) byTypeNumber.resize(typeNumber + 1);
    std::unique_ptr<Index>& index = byTypeNumber[typeNumber];
    if (!index) {
        index = std::make_unique<Index>(Index{cast, {}});
        // The cached lists per class lack the new index; if they stayed, later components of those
        // classes would be missing from it.
        byClass.clear();
        for (Component* component : everything) {
            // Catches up on components added before this search, in the same order, and keeps the
            // cast pointer so that searches need not cast again.
            if (void* asType = cast(component)) index->entries.push_back({component, asType, component->Id()});
        }
    }
    return index->entries;
}

const std::vector<TypeIndices::Index*>& TypeIndices::IndicesOfClass(Component& sample) {
    const auto [found, isNew] = byClass.try_emplace(typeid(sample));
    if (isNew) {
        for (const auto& index : byTypeNumber) {
            if (index && index->cast(&sample)) found->second.push_back(index.get());
        }
    }
    return found->second;
}

void TypeIndices::Sweep() {
    RemoveDead(everything);
    for (const auto& index : byTypeNumber) {
        if (index) std::erase_if(index->entries, [](const detail::IndexEntry& entry) { return !entry.id.IsAlive(); });
    }
}

}  // namespace engine
