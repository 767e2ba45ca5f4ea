#pragma once

#include <array>
#include <charconv>
#include <optional>
#include <string>
#include <vector>

#include "common/persistence/controllers/pref_type.h"
#include "engine/base/format.h"
#include "engine/storage/json_record.h"

namespace game {

namespace UserPrefs {
/// Writes the player data as the plain file. A failure is logged, and play goes on with what is in memory.
void Save();
/// `Save` when the frame ends, once for all the saves of the frame.
void SaveAtEndOfFrame();
}  // namespace UserPrefs

/// Keeps each model as one text in the player data, under the name of its `PrefType`. Every save writes the file, at
/// the end of the frame, once for all the models saved in it.
/// A model lists its stored members as engine/storage/json_record.h describes.
class DataSave {
public:
    DataSave() = delete;

    template <class Model>
    static void SaveJson(PrefType key, const Model& model) {
        SaveText(key, engine::ToJson(model).Compact());
    }

    /// A new model when nothing is stored. A text that is no such model is reported, and the model comes from the save
    /// before where that holds it whole, else it is new.
    template <class Model>
    static Model GetJson(PrefType key) {
        const std::string text = GetText(key);
        if (text.empty()) return Model{};
        engine::Result<Model> model = engine::ParseRecord<Model>(text);
        if (model) return std::move(*model);
        const std::optional<std::string> before = PreviousText(key);
        engine::Result<Model> previous =
            before ? engine::ParseRecord<Model>(*before) : engine::Failure{"there is no save before"};
        ReportDamaged(key, model.Error(), static_cast<bool>(previous));
        return previous ? std::move(*previous) : Model{};
    }

    template <class Model>
    static std::vector<Model> GetJsonList(PrefType key) {
        return GetJson<std::vector<Model>>(key);
    }

    /// Numbers or texts, joined with commas.
    template <engine::JsonScalar Element>
    static void SaveList(PrefType key, const std::vector<Element>& list) {
        std::vector<std::string> parts;
        for (const Element& element : list) parts.push_back(ToText(element));
        SaveText(key, engine::Join(parts, ","));
    }

    /// Parts that are empty, or are no number where one is wanted, are skipped.
    template <engine::JsonScalar Element>
    static std::vector<Element> GetList(PrefType key) {
        std::vector<Element> list;
        for (const std::string& part : engine::Split(GetText(key), ',')) {
            if (Element element{}; FromText(part, element)) list.push_back(std::move(element));
        }
        return list;
    }

private:
    static void SaveText(PrefType key, std::string text);
    static std::string GetText(PrefType key);
    static std::optional<std::string> PreviousText(PrefType key);
    static void ReportDamaged(PrefType key, const std::string& reason, bool restored);

    static std::string ToText(const std::string& text) { return text; }
    /// The shortest text that reads back as the same number: 2, not 2.0.
    static std::string ToText(const auto& number) {
        std::array<char, 32> text{};
        return {text.data(), std::to_chars(text.data(), text.data() + text.size(), number).ptr};
    }
    static bool FromText(const std::string& part, std::string& text) { return !(text = part).empty(); }
    static bool FromText(const std::string& part, auto& number) {
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), number);
        return error == std::errc() && end == part.data() + part.size();
    }
};

}  // namespace game
