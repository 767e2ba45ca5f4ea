#pragma once

#include "common/core/base/object_model.h"

namespace game {

/// Initialises a scene's components in the order in which they depend on each other. Handlers may be nested.
class InitializeHandler : public ObjectModel {
public:
    std::vector<Ref<ObjectModel>> initalizeElement;
    bool initializeOnAwake = false;

    void Initialize() override {
        for (const Ref<ObjectModel>& element : initalizeElement) element->Initialize();
    }

private:
    void OnCreate() override {
        if (initializeOnAwake) Initialize();
    }
};

}  // namespace game
