#include "scenes/common/services.h"

#include "frontend/localization/localization_manager.h"
#include "persistence/preferences/save.h"

namespace game {
namespace {

/// Ahead of everything that reads a preference or shows a text as it is created.
constexpr int PREFERENCES_ORDER = -2000;

}  // namespace

void AddPreferencesAndTranslator() {
    GameObject::Create("Save").AddComponent<Save>().SetExecutionOrder(PREFERENCES_ORDER);
    GameObject::Create("LocalizationManager")
        .AddComponent<LocalizationManager>()
        .SetExecutionOrder(PREFERENCES_ORDER + 1);
}

}  // namespace game
