#pragma once

#include "common/core/prelude.h"
#include "common/persistence/controllers/base_save_controller.h"
#include "vending/core/districts/area_data.h"

namespace game::vending {

struct BoxSaveRecord {
    std::string boxGUID;
    int itemID = 0;
    int count = 0;
    Vec3 position;
    Vec3 localPosition;
    float rotationZ = 0;
    AreaType areaType = AreaType::None;
    AreaBehaviorType behaviorType = AreaBehaviorType::None;
    bool isInTruck = false;

    static void Describe(auto& self, auto member) {
        member("boxGUID", self.boxGUID);
        member("itemID", self.itemID);
        member("count", self.count);
        member("position", self.position);
        member("localPosition", self.localPosition);
        member("rotationZ", self.rotationZ);
        member("areaType", self.areaType);
        member("behaviorType", self.behaviorType);
        member("isInTruck", self.isInTruck);
    }
};

struct BoxSaveDataModel {
    std::vector<BoxSaveRecord> records;

    static void Describe(auto& self, auto member) { member("records", self.records); }
};

/// Keeps every box. Those of a store come back neatly packed, the others where they lay.
class BoxSaveController : public BaseSaveController<BoxSaveDataModel, BoxSaveController> {
public:
    PrefType GetPrefType() const override { return PrefType::BoxSaveData; }
    void Initialize() override;

    /// Does nothing before the saved boxes are back.
    void SaveAllBoxes();
    /// For a change of contents. However many there are, they are written once.
    void SaveNextFrame();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnQuit() override;
    void LoadAllBoxes();
    Routine SaveWhenLoaded();

    bool hasLoaded = false;
    RoutineHandle pendingSave;
};

}  // namespace game::vending
