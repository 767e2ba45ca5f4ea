#pragma once

#include "common/persistence/controllers/base_save_controller.h"
#include "common/persistence/harness/test_models.h"

namespace game {

/// A controller of the development harness. It needs no ordered initialiser: it loads when it starts.
template <class Model, PrefType Key, class Self = void>
class TestSaveController : public BaseSaveController<Model, Self> {
public:
    PrefType GetPrefType() const override { return Key; }

private:
    void OnStart() override { this->Initialize(); }
};

using Test_SaveController_01 = TestSaveController<TypeOneDataModel, PrefType::TypeOne>;
using Test_SaveController_02 = TestSaveController<TypeTwoDataModel, PrefType::TypeTwo>;
using Test_SaveController_03 = TestSaveController<TypeThreeDataModel, PrefType::TypeThree>;
using Test_SaveController_04 = TestSaveController<TypeFourDataModel, PrefType::TypeFour>;

class Test_SaveController_05
    : public TestSaveController<std::vector<MosselVisualDataModel>, PrefType::MosselVisual, Test_SaveController_05> {
public:
    void Add(MosselVisualDataModel model);
    /// Removes the first model of that name; without one, nothing is written.
    void Remove(std::string_view name);
};

/// Developer actions that hand each harness controller a random model.
class Test_SaveController_Setter : public Component {
public:
    void AddRandomTypeOneData();
    void AddRandomTypeTwoData();
    void AddRandomTypeThreeData();
    void AddRandomTypeFourData();
    void AddRandomTypeFiveData();
};

}  // namespace game
