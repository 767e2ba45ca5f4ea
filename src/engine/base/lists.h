/*
 * Small helpers for searching, counting and filtering lists, with sizes and positions as `int`;
 * the searches are linear and compare with `==`.
 */
#pragma once

#include <algorithm>
#include <vector>

namespace engine {

// `Wanted` may differ from `Item` as long as the two compare, so a key can be sought without
// building an item.
template <class Item, class Wanted>
bool Contains(const std::vector<Item>& items, const Wanted& wanted) {
    return std::find(items.begin(), items.end(), wanted) != items.end();
}

/// -1 when absent.
template <class Item, class Wanted>
int IndexOf(const std::vector<Item>& items, const Wanted& wanted) {
    // With duplicates, the first match counts.
    const auto found = std::find(items.begin(), items.end(), wanted);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

/// False when the list had it already.
template <class Item, class New>
bool AddUnique(std::vector<Item>& items, const New& item) {
    if (Contains(items, item)) return false;
    items.push_back(item);
    return true;
}

/// The size as the `int` that game rules count in.
template <class List>
int Count(const List& items) {
    return static_cast<int>(std::size(items));
}

// Also refuses negative positions, such as the -1 that `IndexOf` returns for an absent item.
template <class List>
bool HasIndex(const List& items, int index) {
    return index >= 0 && index < Count(items);
}

// Takes the list by value, so a caller that passes a named list keeps it unchanged. The kept items
// stay in order.
template <class Item, class Predicate>
std::vector<Item> Filter(std::vector<Item> items, Predicate keep) {
    std::erase_if(items, [&keep](const Item& item) { return !keep(item); });
    return items;
}

}  // namespace engine
