#pragma once

#include "common/core/base/singletons.h"
#include "common/core/prelude.h"
#include "common/persistence/controllers/base_save_controller.h"

namespace game::vending {

/// Far beyond any real play; it only keeps the arithmetic on the day from overflowing.
inline constexpr int LAST_DAY = 1'000'000;

struct DaySaveDataModel {
    int currentDay = 1;

    /// The game counts its days from 1 to `LAST_DAY`.
    std::optional<std::string> Flaw() const {
        if (currentDay >= 1 && currentDay <= LAST_DAY) return std::nullopt;
        return Format("its day is {0}", currentDay);
    }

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
    static constexpr int LAST_DAY = vending::LAST_DAY;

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
