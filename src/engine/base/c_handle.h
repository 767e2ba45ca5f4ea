#pragma once

#include <memory>

namespace engine {
namespace detail {

template <auto Free>
struct FreeWith {
    void operator()(auto* resource) const { Free(resource); }
};

}  // namespace detail

/// Owns something that a C library made: `CHandle<SDL_Surface, SDL_FreeSurface>`.
template <class T, auto Free>
using CHandle = std::unique_ptr<T, detail::FreeWith<Free>>;

}  // namespace engine
