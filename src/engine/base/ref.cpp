/*
 * Hands out the slot and generation pairs by which `Ref` tells whether its target lives.
 * Construction takes a free slot or adds one, and `Expire` raises the slot's generation, which
 * empties every handle to it at once.
 */
#include "engine/base/ref.h"

#include <limits>

#include "engine/base/log.h"

namespace engine {
namespace {

struct SlotTable {
    std::vector<std::uint32_t> generations;
    std::vector<std::uint32_t> freeSlots;
};

SlotTable& Slots() {
    // Never destroyed, so that handles in static storage can be tested while the program exits.
    static auto* const table = new SlotTable;
    return *table;
}

}  // namespace

static_assert(std::is_trivially_copyable_v<Ref<Tracked>>, "Lambdas inside co_await expressions capture handles");

Tracked::Tracked() {
    SlotTable& table = Slots();
    if (table.freeSlots.empty()) {
        table.freeSlots.push_back(static_cast<std::uint32_t>(table.generations.size()));
        table.generations.push_back(1);
        // `push_back` may have moved the storage, so the pointer that `IsAlive` reads through is
        // renewed.
        generations = table.generations.data();
    }
    id = {table.freeSlots.back(), generations[table.freeSlots.back()]};
    table.freeSlots.pop_back();
}

void Tracked::Expire() {
    // The destructor calls this again after an early expiry; a second pass must not release the
    // slot twice.
    if (!id.IsAlive()) return;
    // A slot whose generation reaches the maximum is retired, since wrapping round would bring old
    // ids back to life.
    const bool isWornOut = ++generations[id.slot] == std::numeric_limits<std::uint32_t>::max();
    if (!isWornOut) Slots().freeSlots.push_back(id.slot);
}

void detail::FollowedEmptyRef(const char* where) {
    Panic(Format("An empty handle was followed: {0}", where));
}

}  // namespace engine
