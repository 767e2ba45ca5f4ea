#include "scenes/common/folder_in_use.h"

#include "common/frontend/localization/translate.h"
#include "common/persistence/files/player_notes.h"
#include "engine/application.h"
#include "engine/graphics/camera.h"
#include "engine/scene/scenes.h"
#include "engine/storage/files.h"
#include "scenes/common/services.h"
#include "scenes/common/ui_kit.h"

namespace game {
namespace {

const std::string SCENE = "FolderInUse";

void BuildScene() {
    AddPreferencesAndTranslator();
    AddInterfaceSounds();
    GameObject::Create("Main Camera").AddComponent<Camera>().background = palette::NIGHT;

    Canvas& canvas = kit::AddCanvas("FolderInUseCanvas", 0);
    Image& sheet = kit::AddPanel(canvas, "Sheet", kit::Center({1200, 520}), kit::PanelStyle::Wood);
    kit::AddLabel(sheet, "Text",
                  "The game is already running on this save folder. Close the other copy first, then start this one "
                  "again.",
                  kit::Inset(70, 70, 60, 250), kit::HEADING);
    kit::AddValue(sheet, "Folder", DataFolder(), kit::Inset(70, 70, 280, 160), {.size = 24, .color = palette::MUTED})
        .ShrinkToFit(14);
    kit::AddButton(sheet, "Quit", "Quit", kit::Bottom({280, 84}, {0, 50})).OnClick.Subscribe([] {
        Application::Quit();
    });
}

}  // namespace

bool ShowFolderInUse() {
    if (DataFolderClaim() == FolderClaim::Unlockable) {
        NoteForPlayer([] {
            return T(
                "This save folder cannot be locked, so another copy of the game could save in it at the same time.");
        });
    }
    if (!IsDataFolderInUse()) return false;
    Scenes::Add(SCENE, BuildScene);
    Scenes::Load(SCENE);
    return true;
}

}  // namespace game
