#pragma once

#include <cstddef>

namespace engine {

/// Where game objects and components live.
///
/// On the general heap they lie scattered among the strings, lists and map nodes made with them, and the frame's walks
/// over them in the order they were made (updates, searches, drawing) hop from one cache line to the next; once a scene
/// no longer fits the processor's caches, each hop waits for memory. Here each size has blocks of its own, so that
/// things of one size, mostly of one kind, lie side by side in the order they were made, and a walk reads memory
/// straight through.
///
/// Only for the main thread, like the rest of the scene.
namespace scene_memory {

/// The strictest alignment that its memory keeps.
inline constexpr std::size_t ALIGNMENT = 16;

void* Allocate(std::size_t size);
/// `size` is the one that `Allocate` was given.
void Free(void* memory, std::size_t size);

}  // namespace scene_memory
}  // namespace engine
