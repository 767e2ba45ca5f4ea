#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <vector>

namespace engine {

/// Names one tracked thing for ever: a slot is reused, but never with the same generation.
struct HandleId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool IsAlive() const;
    auto operator<=>(const HandleId&) const = default;
};

/// Base of everything that a `Ref` can point to.
class Tracked {
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() { Expire(); }

    HandleId Id() const { return id; }

protected:
    Tracked();

    /// Empties every `Ref` to this, ahead of the destructor.
    void Expire();

private:
    friend struct HandleId;

    /// The present generation of each slot. Generations count from 1, so the default id is never alive.
    static inline std::uint32_t* generations = nullptr;

    HandleId id;
};

inline bool HandleId::IsAlive() const {
    return generation != 0 && Tracked::generations[slot] == generation;
}

namespace detail {
[[noreturn]] void FollowedEmptyRef(const char* where);
}

/// A weak handle that reads as a null pointer once its target is destroyed. `T` may be an interface of the target, and
/// need only be declared where a `Ref<T>` is held or tested.
///
/// Two handles are equal when they were made from the same target, so a handle stays a unique key after its death.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : Ref(&target) {}
    Ref(T* target) : pointer(target) {
        if (!target) return;
        if constexpr (std::is_base_of_v<Tracked, T>) {
            id = target->Tracked::Id();
        } else {
            id = dynamic_cast<const Tracked&>(*target).Id();
        }
    }
    template <class Derived>
    requires(!std::is_same_v<Derived, T> && std::is_convertible_v<Derived*, T*>) Ref(const Ref<Derived>& other)
        : pointer(other.Get()), id(other.Id()) {}

    T* Get() const { return id.IsAlive() ? pointer : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!id.IsAlive()) detail::FollowedEmptyRef(__PRETTY_FUNCTION__);
        return pointer;
    }
    HandleId Id() const { return id; }

    template <class Other>
    bool operator==(const Ref<Other>& other) const {
        return id == other.Id();
    }
    template <class Other>
    bool operator==(Other* other) const {
        return Get() == other;
    }
    bool operator==(std::nullptr_t) const { return !id.IsAlive(); }
    bool operator<(const Ref& other) const { return id < other.id; }

private:
    T* pointer = nullptr;
    HandleId id;
};

/// Drops the handles whose targets are gone.
template <class T>
void RemoveDead(std::vector<Ref<T>>& handles) {
    std::erase_if(handles, [](const Ref<T>& handle) { return !handle; });
}

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
    std::size_t operator()(const engine::Ref<T>& ref) const {
        return static_cast<std::size_t>(ref.Id().generation) << 32 | ref.Id().slot;
    }
};
