#pragma once

#include "common/core/base/singletons.h"
#include "common/persistence/controllers/data_save.h"

namespace game {

/// Holds one saved model for its scene. From `Initialize` on, `Data` is the truth: change it, then `Save`.
/// A controller names itself as `Self` for `Instance()` to have its own type.
template <class Model, class Self = void>
class BaseSaveController
    : public Singleton<std::conditional_t<std::is_void_v<Self>, BaseSaveController<Model, Self>, Self>> {
public:
    Model Data;

    void Initialize() override { Load(); }

    Model& GetData() { return Data; }
    virtual void SetData(Model data) {
        Data = std::move(data);
        Save();
    }
    virtual void Save() { DataSave::SaveJson(GetPrefType(), Data); }
    virtual void Load() { Data = DataSave::GetJson<Model>(GetPrefType()); }
    virtual void DeleteData() {
        Data = Model{};
        Save();
    }
    virtual PrefType GetPrefType() const = 0;
};

}  // namespace game
