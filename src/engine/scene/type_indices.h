#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/scene/search.h"

namespace engine {

/// For each type that was ever searched for, the components that are one.
class TypeIndices {
public:
    void Add(Component& component);
    /// Builds the index on the first search.
    const std::vector<detail::IndexEntry>& For(std::size_t typeNumber, detail::IndexCast cast);
    /// Forgets destroyed components. Never called during a search.
    void Sweep();

private:
    struct Index {
        detail::IndexCast cast;
        std::vector<detail::IndexEntry> entries;
    };

    const std::vector<Index*>& IndicesOfClass(Component& sample);

    std::vector<Ref<Component>> everything;
    std::vector<std::unique_ptr<Index>> byTypeNumber;
    std::unordered_map<std::type_index, std::vector<Index*>> byClass;
};

}  // namespace engine
