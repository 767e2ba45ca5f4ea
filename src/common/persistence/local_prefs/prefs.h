#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/json_record.h"

namespace game {

/// What can be done to a table of `LocalPrefs` without knowing the type of its values.
class IPrefs {
public:
    virtual int Count() const = 0;
    virtual bool ContainsKey(std::string_view key) const = 0;
    /// Moves a value to `newKey`, replacing what that held. Returns `newKey`, or `oldKey` when there is no such entry.
    virtual std::string ChangeKey(const std::string& oldKey, const std::string& newKey) = 0;
    virtual bool RemoveKey(std::string_view key) = 0;
    virtual void ClearAll() = 0;
    virtual bool ListsDisagreed() const = 0;
    virtual const std::vector<std::string>& KeysWithoutValues() const = 0;

protected:
    ~IPrefs() = default;
};

/// Values of one type by name, in the order they were added. Stored as two parallel lists.
template <class T>
class Prefs final : public IPrefs {
public:
    /// A missing name is added with the default.
    T GetPref(std::string_view name, T defaultValue) {
        const T* value = dictionary.Find(name);
        return value ? *value : SetPref(name, std::move(defaultValue));
    }
    T SetPref(std::string_view name, T value) { return dictionary.Set(std::string(name), std::move(value)); }
    /// Without adding it.
    const T* Find(std::string_view name) const { return dictionary.Find(name); }

    int Count() const override { return static_cast<int>(dictionary.size()); }
    bool ContainsKey(std::string_view key) const override { return dictionary.Contains(key); }
    bool ContainsValue(const T& value) const { return KeyByValue(value).has_value(); }
    std::vector<std::string> AllKeys() const { return dictionary.Keys(); }
    std::vector<T> AllValues() const { return dictionary.Values(); }

    std::vector<std::string> KeysByValue(const T& wanted) const {
        std::vector<std::string> keys;
        for (const auto& [key, value] : dictionary) {
            if (value == wanted) keys.push_back(key);
        }
        return keys;
    }
    std::optional<std::string> KeyByValue(const T& value) const {
        const std::vector<std::string> keys = KeysByValue(value);
        return keys.empty() ? std::nullopt : std::optional(keys.front());
    }

    std::string ChangeKey(const std::string& oldKey, const std::string& newKey) override {
        if (!ContainsKey(oldKey)) return oldKey;
        T value = *dictionary.Find(oldKey);
        dictionary.Remove(oldKey);
        dictionary.Set(newKey, std::move(value));
        return newKey;
    }
    bool RemoveKey(std::string_view key) override { return dictionary.Remove(key); }
    void RemoveKeys(const std::vector<std::string>& keys) {
        for (const std::string& key : keys) RemoveKey(key);
    }
    void ClearAll() override { dictionary.Clear(); }

    engine::Json WriteJson() const { return engine::ToJson(FileForm{AllKeys(), AllValues()}); }
    /// Of a repeated key the last value counts. Lists of different lengths are kept as far as they pair; see
    /// `ListsDisagreed`. A table without either list is no table the store writes.
    void ReadJson(const engine::Json& json) {
        FileForm stored;
        engine::FromJson<engine::Members::AllHeld>(json, stored);
        ClearAll();
        const std::size_t count = std::min(stored.keys.size(), stored.values.size());
        for (std::size_t index = 0; index < count; ++index) SetPref(stored.keys[index], stored.values[index]);
        listsDisagreed = stored.keys.size() != stored.values.size();
        keysWithoutValues.assign(stored.keys.begin() + static_cast<std::ptrdiff_t>(count), stored.keys.end());
    }
    /// Whether the latest read found more keys than values, or fewer: no save writes such a table, so its file is
    /// damaged.
    bool ListsDisagreed() const override { return listsDisagreed; }
    /// Those of the latest read, which were dropped.
    const std::vector<std::string>& KeysWithoutValues() const override { return keysWithoutValues; }

private:
    struct FileForm {
        std::vector<std::string> keys;
        std::vector<T> values;

        static void Describe(auto& self, auto member) {
            member("keys", self.keys);
            member("values", self.values);
        }
    };

    engine::OrderedMap<std::string, T> dictionary;
    bool listsDisagreed = false;
    std::vector<std::string> keysWithoutValues;
};

}  // namespace game
