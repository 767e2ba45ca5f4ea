/*
 * Assembles the six mini-games: it sets which physics layers may touch, adds the controller, then
 * hands one shared workshop (a root object, a canvas and a sound helper) to the builder of each
 * game. The finished games go into the controller's list, next to the panel that holds the close
 * button. In developer mode a row of buttons starts each game directly and hides itself while one
 * is running.
 */
#include "scenes/vending/minigames/mini_games.h"

#include "engine/physics/physics.h"
#include "scenes/vending/minigames/cleaning_games.h"
#include "scenes/vending/minigames/money_game.h"
#include "scenes/vending/minigames/tool_games.h"
#include "scenes/vending/widgets.h"
#include "vending/logistics/layers.h"
#include "vending/minigames/debug_mini_game_initializer.h"
#include "vending/minigames/mini_game_controller.h"

namespace game::vending {
namespace {

constexpr float DEBUG_TAKINGS = 188.91f;

/// Pieces meet nothing but fixtures: neither each other nor the street behind the game.
void KeepPiecesApart() {
    Physics::IgnoreCollisions(layers::MiniGamePiece(), LayerMask::AllBut({layers::MiniGameFixture()}));
    // The same rule from the fixtures' side. It is needed as well, because the line above says
    // nothing about fixtures meeting each other or the street.
    Physics::IgnoreCollisions(layers::MiniGameFixture(), LayerMask::AllBut({layers::MiniGamePiece()}));
    // Mud collides with no layer at all, fixtures included.
    Physics::IgnoreCollisions(layers::Mud(), LayerMask::All());
}

MiniGamePanel& AddClosePanel(const Canvas& canvas, MiniGameController& controller) {
    auto& panel = AddScreen<MiniGamePanel>(canvas, "MiniGamePanel");
    kit::AddIconButton(panel, "CloseMiniGame", kit::Icon("close"), kit::TopRight(Vec2(88), {-24, -116}))
        .OnClick.Subscribe(&controller, &MiniGameController::ButtonCloseMiniGame);
    return panel;
}

void AddDebugStarter(const City& city) {
    using Starter = Debug_MiniGameInitializer;
    auto& starter = city.AddController<Starter>("DebugMiniGameStarter");
    const RowLayout& row = kit::AddRow(city.streetCanvas, "DebugMiniGames", kit::Top({1000, 64}, {0, -160}), 8);
    // The type of `start` is left open because it may be a member function of the starter or, for
    // a game that needs arguments, a lambda that supplies them.
    const auto addButton = [&](const std::string& caption, auto start) {
        kit::AddValueButton(row, "Debug" + caption, caption, kit::Sized(160, 64), kit::ButtonStyle::Secondary)
            .OnClick.Subscribe(&starter, start);
    };
    const SpritePtr machine = Art("vending/machines/blue");
    addButton("Money", [&starter] { starter.StartMoneyCollectMiniGame(DEBUG_TAKINGS); });
    // `machine` is captured by value since the local is gone when a button is pressed; `starter`
    // refers to the controller object, which outlives this function.
    addButton("Mud", [&starter, machine] { starter.StartCleaningMiniGame(machine); });
    addButton("Paint",
              [&starter, machine] { starter.StartGraffitiCleanMiniGame(machine, MiniGameArt("graffiti_cat")); });
    addButton("Fuse", &Starter::StartRepairMiniGame);
    addButton("Wrench", &Starter::StartWrenchTighteningMiniGame);
    addButton("Screws", &Starter::StartScrewDriverMiniGame);

    // The row would cover the games' instructions.
    GameObject& buttons = row.Object();
    MiniGameController::Instance()->OnMiniGameStarted.Subscribe(&buttons, [&buttons] { buttons.SetActive(false); });
    MiniGameController::Instance()->OnMiniGameEnded.Subscribe(&buttons, [&buttons] { buttons.SetActive(true); });
}

}  // namespace

void BuildMiniGames(const City& city) {
    KeepPiecesApart();

    auto& controller = city.AddController<MiniGameController>("MiniGameController");
    // It holds only references, so it may end with this function while the objects it names live
    // on in the scene.
    const Workshop workshop{
        .root = GameObject::Create("MiniGames"),
        .canvas = kit::AddCanvas("MiniGameCanvas", canvas_order::STREET + 1),
        .sounds = controller.Object().AddComponent<SFXHelper>(),
    };
    controller.miniGamePanel = AddClosePanel(workshop.canvas, controller);
    controller.allMiniGames = {
        AddMoneyGame(city, workshop), AddMudGame(workshop),    AddGraffitiGame(workshop),
        AddRepairGame(workshop),      AddWrenchGame(workshop), AddScrewdriverGame(workshop),
    };
    // Comes after the controller is added, because the starter row subscribes to its events
    // through Instance().
    if (city.options.developer) AddDebugStarter(city);
}

}  // namespace game::vending
