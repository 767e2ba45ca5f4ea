#pragma once

#include <functional>
#include <utility>

namespace engine {
namespace detail {
void ResetAtEndOfRun(std::function<void()> reset);
void ResetPerRunValues();
}  // namespace detail

/// Static state that outlives scenes but not the engine: the next run in this process, such as the next test, finds
/// the initial value again.
///
///     static inline PerRun<int> activeSlot{-1};
///     *activeSlot = 2;
template <class T>
class PerRun {
public:
    PerRun() {
        detail::ResetAtEndOfRun([this] { value = T(); });
    }
    explicit PerRun(T initial) : value(initial) {
        detail::ResetAtEndOfRun([this, initial] { value = initial; });
    }
    PerRun(const PerRun&) = delete;
    PerRun& operator=(const PerRun&) = delete;

    T& operator*() { return value; }
    T* operator->() { return &value; }

private:
    T value{};
};

}  // namespace engine
