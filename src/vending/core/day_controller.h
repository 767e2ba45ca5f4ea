#pragma once

#include "common/core/base/singletons.h"
#include "common/core/prelude.h"
#include "common/persistence/controllers/base_save_controller.h"

namespace game::vending {

struct DaySaveDataModel {
    int currentDay = 1;

    static void Describe(auto& self, auto member) { member("currentDay", self.currentDay); }
};

class DaySaveController : public BaseSaveController<DaySaveDataModel, DaySaveController> {
public:
    PrefType GetPrefType() const override { return PrefType::DaySaveData; }
    void SetCurrentDay(int day) { SetData({day}); }
};

/// The business's calendar. A day lasts until the player ends it.
class DayController : public Singleton<DayController> {
public:
    /// Far beyond any real play; it only keeps the arithmetic on a hand-edited day from overflowing.
    static constexpr int LAST_DAY = 1'000'000;

    int startDay = 1;

    /// 0 until the start step has read the saved day.
    int CurrentDay() const { return currentDay; }
    void AdvanceDay() { EndDayInto(currentDay + 1); }
    void ResetDay() { EndDayInto(startDay); }

private:
    void OnStart() override;
    void EndDayInto(int day);

    int currentDay = 0;
};

}  // namespace game::vending
