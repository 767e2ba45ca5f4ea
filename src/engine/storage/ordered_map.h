#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

namespace engine {

/// A map that is walked in the order its keys were first added. Look-ups are linear: it is meant for the small
/// tables whose order shows in a file or on the screen.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> initial) {
        for (const auto& [key, value] : initial) Set(key, value);
    }

    /// The key's value, or null. The pointer lasts until a key is added or removed.
    Value* Find(const auto& key) { return FindIn(entries, key); }
    const Value* Find(const auto& key) const { return FindIn(entries, key); }
    bool Contains(const auto& key) const { return Find(key) != nullptr; }
    Value ValueOr(const auto& key, Value fallback) const {
        const Value* value = Find(key);
        return value ? *value : fallback;
    }

    /// A known key keeps its place; a new one goes to the end.
    Value& Set(Key key, Value value) {
        if (Value* known = Find(key)) return *known = std::move(value);
        return entries.emplace_back(std::move(key), std::move(value)).second;
    }
    Value& operator[](const Key& key) {
        Value* known = Find(key);
        return known ? *known : Set(key, Value{});
    }

    /// Whether the key was there.
    bool Remove(const auto& key) {
        const auto found = std::ranges::find_if(entries, [&](const Entry& entry) { return entry.first == key; });
        if (found == entries.end()) return false;
        entries.erase(found);
        return true;
    }
    void Clear() { entries.clear(); }

    std::vector<Key> Keys() const { return Column(&Entry::first); }
    std::vector<Value> Values() const { return Column(&Entry::second); }

    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

    bool operator==(const OrderedMap&) const = default;

private:
    static auto* FindIn(auto& list, const auto& key) {
        const auto found = std::ranges::find_if(list, [&](const Entry& entry) { return entry.first == key; });
        return found == list.end() ? nullptr : &found->second;
    }

    template <class T>
    std::vector<T> Column(T Entry::*member) const {
        std::vector<T> column;
        column.reserve(entries.size());
        for (const Entry& entry : entries) column.push_back(entry.*member);
        return column;
    }

    std::vector<Entry> entries;
};

}  // namespace engine
