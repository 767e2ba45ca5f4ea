#include "engine/scene/scene_memory.h"

#include <array>
#include <new>
#include <utility>
#include <vector>

namespace engine::scene_memory {
namespace {

constexpr std::size_t GRAIN = ALIGNMENT;  ///< Sizes are rounded up to this.
constexpr std::size_t LARGEST = 512;      ///< Larger things are few and go to the general heap.
constexpr std::size_t BLOCK = 64 << 10;
constexpr std::align_val_t BLOCK_ALIGNMENT{64};  ///< A cache line, so that a 64-byte component takes exactly one.

/// The leak checker sees only whole heap allocations: inside a block that is still held, a game object that nobody
/// frees would never be reported. Under the address sanitizer each thing has an allocation of its own, which also
/// brings the checks for overflows and uses after free.
#ifdef __SANITIZE_ADDRESS__
constexpr bool OWN_ALLOCATIONS = true;
#else
constexpr bool OWN_ALLOCATIONS = false;
#endif

/// A freed slot, waiting for the next thing of its size.
struct FreeSlot {
    FreeSlot* next;
};

struct SizeClass {
    FreeSlot* freed = nullptr;  ///< The last freed first, as it is the likeliest to be in the cache still.
    char* unused = nullptr;     ///< The rest of the newest block.
    char* end = nullptr;
};

std::size_t ClassOf(std::size_t size) {
    return (size + GRAIN - 1) / GRAIN - 1;
}

std::size_t SlotSize(std::size_t size) {
    return (ClassOf(size) + 1) * GRAIN;
}

struct Pool {
    std::array<SizeClass, LARGEST / GRAIN> classes;
    std::vector<void*> blocks;  ///< Also tells the leak checker that they are in use.
};

Pool& ThePool() {
    // Blocks are never given back, and the pool never destroyed: the last objects of a run may go after the static
    // destructors have run. A scene's memory is kept for the next scene.
    static Pool& pool = *new Pool;
    return pool;
}

}  // namespace

void* Allocate(std::size_t size) {
    if (OWN_ALLOCATIONS || size > LARGEST) return ::operator new(size);
    const std::size_t slotSize = SlotSize(size);
    SizeClass& slots = ThePool().classes[ClassOf(size)];
    if (FreeSlot* slot = slots.freed) {
        slots.freed = slot->next;
        return slot;
    }
    if (static_cast<std::size_t>(slots.end - slots.unused) < slotSize) {
        slots.unused = static_cast<char*>(ThePool().blocks.emplace_back(::operator new(BLOCK, BLOCK_ALIGNMENT)));
        slots.end = slots.unused + BLOCK;
    }
    return std::exchange(slots.unused, slots.unused + slotSize);
}

void Free(void* memory, std::size_t size) {
    if (OWN_ALLOCATIONS || size > LARGEST) return ::operator delete(memory, size);
    SizeClass& slots = ThePool().classes[ClassOf(size)];
    slots.freed = new (memory) FreeSlot{slots.freed};
}

}  // namespace engine::scene_memory
