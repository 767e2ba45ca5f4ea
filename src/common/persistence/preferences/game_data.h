#pragma once

#include <optional>
#include <string>

#include "common/core/base/area_type.h"
#include "common/persistence/files/stored_file.h"

namespace game {

struct TestData {
    int CurrentDayIndex = 0;
    float CurrentMoney = 0;
    AreaType Type = AreaType::None;

    static void Describe(auto& self, auto member) {
        member("CurrentDayIndex", self.CurrentDayIndex);
        member("CurrentMoney", self.CurrentMoney);
        member("Type", self.Type);
    }
};

/// The development record in `Game.json`. It is absent until a file supplies one, and play never changes it.
class GameData {
public:
    explicit GameData(std::string path);

    /// Reads the file; one that is missing or damaged changes nothing. ("Initialize", in its old spelling.)
    void Initilize();
    engine::Status Save() const;
    /// Deletes the file.
    engine::Status Reset() const { return file.Delete(); }

    /// Does nothing while the record is absent.
    void SetTestData(int currentDayIndex, float currentMoney, AreaType type);
    const std::optional<TestData>& GetTestData() const { return testData; }

    static void Describe(auto& self, auto member) { member("testData", self.testData); }

private:
    StoredFile file;
    std::optional<TestData> testData;
};

}  // namespace game
