/*
 * Makes the text of save files for tests by editing a complete default one. Both kinds of file
 * pass through the same editing step, which parses the text, changes its top-level members and
 * writes it compactly, so even an unedited file is parsed and written anew.
 */
#include "support/saved_files.h"

#include <algorithm>
#include <stdexcept>

#include "engine/storage/json_record.h"
#include "restaurant/persistence/sushi_save_data.h"

namespace game {

std::string Edited(std::string_view object, std::string_view members, std::initializer_list<std::string_view> lacking) {
    const engine::Result<engine::Json> original = engine::Json::Parse(object);
    const engine::Result<engine::Json> changes = engine::Json::Parse("{" + std::string(members) + "}");
    if (!original || !changes)
        throw std::invalid_argument("not a JSON object: " + std::string(object) + " or {" + std::string(members) + "}");
    engine::Json::Object edited = original->AsObject();
    for (const auto& [name, value] : changes->AsObject()) {
        // A member already there keeps its place and gets the new value; others go to the end.
        // Editing {"a":1,"b":2} with "b":3,"c":4 and lacking "a" gives {"b":3,"c":4}.
        const auto place = std::ranges::find(edited, name, &engine::Json::Object::value_type::first);
        if (place == edited.end()) {
            edited.emplace_back(name, value);
        } else {
            place->second = value;
        }
    }
    // Runs last, so a name in both lists ends up absent.
    for (const std::string_view name : lacking) {
        std::erase_if(edited, [name](const auto& member) { return member.first == name; });
    }
    return engine::Json(std::move(edited)).Compact();
}

std::string SlotFile(std::string_view members, std::initializer_list<std::string_view> lacking) {
    // The timestamp is the same minute as the written date, in UTC; change both together.
    const SushiSaveData game{.saveDate = "05 Mar 2025 14:07", .saveTimestamp = 1'741'183'620, .currentDay = 12};
    return Edited(engine::ToJson(game).Compact(), members, lacking);
}

std::string StoreFile(std::string_view members) {
    constexpr std::string_view EMPTY =
        R"({"enableEncryption":true,"autoSaveOnQuit":true,"bools":{"keys":[],"values":[]},"ints":{"keys":[],"values":[]},)"
        R"("floats":{"keys":[],"values":[]},"vector2":{"keys":[],"values":[]},"vector3":{"keys":[],"values":[]},)"
        R"("vector4":{"keys":[],"values":[]},"strings":{"keys":[],"values":[]}})";
    return Edited(EMPTY, members);
}

}  // namespace game
