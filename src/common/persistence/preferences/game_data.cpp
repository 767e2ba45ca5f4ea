/*
 * Loads the development record from its JSON file on construction and writes it back on request.
 */
#include "common/persistence/preferences/game_data.h"

#include "common/core/prelude.h"
#include "engine/storage/json_record.h"

namespace game {

GameData::GameData(std::string path) : file(std::move(path)) {
    Initilize();
}

void GameData::Initilize() {
    const Result<std::string> text = file.ReadText();
    if (!text) return;
    // Only the record is taken from the parsed copy, so `file` stays as constructed and a failed
    // parse leaves the old record.
    if (const Result<GameData> stored = ParseRecord(*text, *this)) testData = stored->testData;
}

Status GameData::Save() const {
    Log::Info("Saving Game!");
    Log::Info("{0}", file.Location());
    return file.WriteLine(ToJson(*this).Compact());
}

void GameData::SetTestData(int currentDayIndex, float currentMoney, AreaType type) {
    if (testData) testData = TestData{currentDayIndex, currentMoney, type};
}

}  // namespace game
