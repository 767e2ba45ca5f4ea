/*
 * Builds the three games played with a button, a wrench and a screwdriver. Each builder asks the
 * workshop for an inactive game with a furnished panel, lays its board and work pieces on that
 * panel, and then links the components to one another by hand. Tools are on the piece layer and
 * their targets on the fixture layer, the one pair of the two that may meet. Many links run both
 * ways, so an object has to exist before its partner can be pointed at it, which sets the order of
 * the steps.
 */
#include "scenes/vending/minigames/tool_games.h"

#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "vending/logistics/layers.h"
#include "vending/minigames/repair_mini_game.h"
#include "vending/minigames/screwdrive_mini_game.h"
#include "vending/minigames/screwdriver/screw_drive_bolt_target.h"
#include "vending/minigames/screwdriver/screw_drive_draggable.h"
#include "vending/minigames/screwdriver/screw_drive_mounting.h"
#include "vending/minigames/screwdriver/screw_drive_target_tracker.h"
#include "vending/minigames/wrench/wrench_bolt_target.h"
#include "vending/minigames/wrench/wrench_draggable.h"
#include "vending/minigames/wrench/wrench_tightener.h"
#include "vending/minigames/wrench_tightening_mini_game.h"

namespace game::vending {
namespace {

constexpr Vec2 BOARD{0, -0.4f};
constexpr Vec2 TOOL_MARK{8, 3.2f};
constexpr Color STEEL = Color::Hex(0xE4EAF3);
constexpr Color TIGHT = Color::Hex(0x8FDB84);

/// In front of the shade, which would take the press otherwise.
constexpr Vec3 REPAIR_BUTTON{BOARD, -2};

constexpr Vec2 BOLT{-2.5f, -0.4f};
constexpr float BOLT_RADIUS = 0.9f;
constexpr Vec3 WRENCH_REST{8, 2.4f, 0};
constexpr Rect WRENCH_OUTLINE{{-1.1f, -6.4f}, {1.1f, 0.9f}};
constexpr Vec2 WRENCH_GRIP{0, -3.4f};

// The middle screw comes first, then the left and the right, each 4.5 from the middle. The
// mountings enter the game's list in this order.
constexpr float SCREW_XS[] = {-4, -8.5f, 0.5f};
constexpr float SCREW_Y = -0.9f;
constexpr Rect SCREW_HEAD{{-0.9f, -0.8f}, {0.9f, 0.4f}};
constexpr int SPIN_FRAMES = 3;
constexpr Vec3 SCREWDRIVER_REST{4.2f, 1.5f, 0};
constexpr Rect SCREWDRIVER_OUTLINE{{0.6f, -0.8f}, {7, 0.8f}};
constexpr Vec2 SCREWDRIVER_TIP{0.6f, 0.6f};
constexpr Vec2 SCREWDRIVER_GRIP{4.8f, 0};

// Makes the parts common to both tools; the caller adds the picture and colliders, which differ.
// `rest` is in the panel's space and serves both as the starting place and as the remembered
// `initialPosition`, so the two agree.
template <class Tool>
Tool& AddTool(const Workshop& workshop, GameObject& panel, std::string name, Vec3 rest, Vec2 grip) {
    GameObject& object = panel.AddChild(std::move(name), rest);
    object.SetLayer(layers::MiniGamePiece());
    auto& tool = object.AddComponent<Tool>();
    tool.mainPanel = panel;
    tool.initialPosition = rest;
    // The grip is negated to lead from the held point back to the tool's origin. The wrench's grip
    // (0, -3.4) gives (0, 3.4): the origin sits 3.4 above the hand, which is on the handle.
    tool.holdOffset = -grip;
    tool.pickUpSound = workshop.Cue("common/pick_up");
    tool.lockSound = workshop.Cue("common/clank");
    return tool;
}

// Turns corners relative to the owner's origin into a size and an offset. The wrench's outline
// becomes 2.2 by 7.3, centred at (0, -2.75), so its origin lies in the jaw end and not in the
// middle.
Collider& AddOutline(const Component& owner, const Rect& outline) {
    return AddTrigger(owner.Object(), outline.Size(), outline.Center());
}

WrenchBoltTarget& AddBolt(GameObject& panel) {
    AddSprite(panel, "Washer", MiniGameArt("washer"), BOLT, mini_game_order::ON_BOARD);
    SpriteRenderer& picture = AddSprite(panel, "Bolt", MiniGameArt("bolt"), BOLT, mini_game_order::WORK);
    GameObject& object = picture.Object();
    object.SetLayer(layers::MiniGameFixture());
    object.AddComponent<CircleCollider>(BOLT_RADIUS).isTrigger = true;
    auto& bolt = object.AddComponent<WrenchBoltTarget>();
    bolt.spriteRenderer = picture;
    bolt.mainPanel = panel;
    // Repeats the place where the picture was put, with depth 0; change both through BOLT.
    bolt.initialPosition = {BOLT, 0};
    bolt.initialColor = STEEL;
    bolt.targetColor = TIGHT;
    return bolt;
}

GameObject& AddTurnArrow(GameObject& panel, bool isClockwise) {
    SpriteRenderer& arrow = AddSprite(panel, isClockwise ? "Clockwise" : "CounterClockwise", MiniGameArt("turn_arrow"),
                                      BOLT, mini_game_order::ON_BOARD);
    // One picture serves both directions: it is drawn clockwise and mirrored for the other. Both
    // arrows lie on the same spot, beneath the bolt.
    arrow.flipX = !isClockwise;
    return arrow.Object();
}

// The tool's own object carries no picture. It hangs on the "Tip" child, whose origin is the point
// of the screwdriver, so the tip's trigger needs no offset.
ScrewDriveDraggable& AddScrewdriver(const Workshop& workshop, GameObject& panel) {
    auto& tool = AddTool<ScrewDriveDraggable>(workshop, panel, "Screwdriver", SCREWDRIVER_REST, SCREWDRIVER_GRIP);
    tool.zRotateOffset = 90;  // The screwdriver's picture lies on its side.
    GameObject& tip = AddSprite(tool.Object(), "Tip", MiniGameArt("screwdriver"), {}, mini_game_order::TOOL).Object();
    tip.AddComponent<ScrewTipTrigger>();
    tool.triggerParent = tip;
    // The first trigger is for the handle and the second for the tip. They do not overlap: the tip
    // reaches to x = 0.3 and the handle begins at 0.6.
    tool.boxColliders = {AddOutline(tool, SCREWDRIVER_OUTLINE), AddTrigger(tip, SCREWDRIVER_TIP)};
    // The tracker sits on the panel, not on the tool, and the two refer to each other. The game
    // later takes it from the tool.
    tool.tracker = panel.AddComponent<ScrewDriveTargetTracker>();
    tool.tracker->screwDriveDraggable = tool;
    return tool;
}

ScrewDriveBoltTarget& AddScrew(GameObject& panel, float x) {
    SpriteRenderer& picture = AddSprite(panel, "Screw", MiniGameArt("screw"), {x, SCREW_Y}, mini_game_order::WORK);
    GameObject& object = picture.Object();
    object.SetLayer(layers::MiniGameFixture());
    auto& screw = object.AddComponent<ScrewDriveBoltTarget>();
    screw.mainPanel = panel;
    screw.initialPosition = object.LocalPosition();
    screw.boxCollider = AddOutline(screw, SCREW_HEAD);
    screw.defaultBoltSprites = {picture};
    screw.initialColor = STEEL;
    screw.completedColor = TIGHT;
    // Starts without a picture; the frames below, "screw_spin_1" to "screw_spin_3", are there to
    // fill it.
    screw.progress = AddSprite(object, "Spin", nullptr, {}, mini_game_order::WORK + 1);
    for (int frame = 1; frame <= SPIN_FRAMES; ++frame)
        screw.progressSprites.push_back(MiniGameArt(Format("screw_spin_{0}", frame)));
    // Orders 18, 19 and 20 for head, spin and bed let the bed cover the part of the screw that has
    // sunk in, and all stay under the tool at 25.
    screw.boltBedParent = AddSprite(object, "Bed", MiniGameArt("screw_bed"), {}, mini_game_order::WORK + 2).Object();
    return screw;
}

}  // namespace

MiniGameBase& AddRepairGame(const Workshop& workshop) {
    auto& game = workshop.AddGame<RepairMiniGame>("RepairGame", "Press the big button to restart the machine.", BOARD);
    AddSprite(*game.mainPanel, "Hatch", MiniGameArt("service_hatch"), BOARD, mini_game_order::BOARD);
    GameObject& button =
        AddSprite(*game.mainPanel, "RepairButton", MiniGameArt("repair_button"), {}, mini_game_order::WORK).Object();
    // Set separately because the position given to AddSprite is flat and would leave the button
    // behind the shade.
    button.SetLocalPosition(REPAIR_BUTTON);
    button.SetLayer(layers::MiniGameFixture());
    button.AddComponent<CircleCollider>().isTrigger = true;
    button.AddComponent<RepairButton>().onClick.Subscribe(&game, &RepairMiniGame::HandleButtonClicked);
    game.repairButton = button;
    // Replaces the success sound that AddGame has set, so it must come after that call.
    game.completedSound = workshop.Cue("vending/power_up");
    return game;
}

MiniGameBase& AddWrenchGame(const Workshop& workshop) {
    auto& game = workshop.AddGame<WrenchTighteningMiniGame>(
        "WrenchGame", "Drag the wrench to the bolt, then follow the arrows.", TOOL_MARK);
    GameObject& panel = *game.mainPanel;
    AddSprite(panel, "Plate", MiniGameArt("base_plate"), BOARD, mini_game_order::BOARD);

    auto& tightener = panel.AddComponent<WrenchTightener>();
    tightener.boltTarget = AddBolt(panel);
    // The bolt and the tightener need each other, so this link closes once both exist.
    tightener.boltTarget->wrenchTightener = tightener;
    tightener.cwSprite = AddTurnArrow(panel, true);
    tightener.cwwSprite = AddTurnArrow(panel, false);
    tightener.turnSound = workshop.Cue("vending/ratchet", 0.12f);
    tightener.wrongWaySound = workshop.Cue("common/thud");

    auto& wrench = AddTool<WrenchDraggable>(workshop, panel, "Wrench", WRENCH_REST, WRENCH_GRIP);
    AddSprite(wrench.Object(), "Picture", MiniGameArt("wrench"), {}, mini_game_order::TOOL);
    AddOutline(wrench, WRENCH_OUTLINE);
    wrench.targetToLookAt = tightener.boltTarget->Object();
    tightener.wrenchDraggable = wrench;

    game.wrenchTightener = tightener;
    // The bar belongs to the workshop's canvas and not to the panel, so hiding the panel does not
    // hide it.
    game.progressBar = workshop.AddProgressBar("WrenchProgress");
    return game;
}

MiniGameBase& AddScrewdriverGame(const Workshop& workshop) {
    auto& game = workshop.AddGame<ScrewdriveMiniGame>(
        "ScrewdriverGame", "Drag the screwdriver to a screw and hold to drive it in.", {-4, 2.5f});
    GameObject& panel = *game.mainPanel;
    AddSprite(panel, "Plate", MiniGameArt("base_plate"), BOARD, mini_game_order::BOARD);
    ScrewDriveDraggable& screwdriver = AddScrewdriver(workshop, panel);
    // Each screw gets a mounting of its own, while all of them share the single screwdriver. The
    // screw and its mounting point at each other.
    for (const float x : SCREW_XS) {
        ScrewDriveBoltTarget& screw = AddScrew(panel, x);
        auto& mounting = screw.Object().AddComponent<ScrewDriveMounting>();
        mounting.screwDriveDraggable = screwdriver;
        mounting.boltTarget = screw;
        mounting.driveSound = workshop.Cue("vending/ratchet", 0.07f);
        mounting.seatedSound = workshop.Cue("common/ding");
        screw.mounting = mounting;
        game.mountingList.emplace_back(mounting);
    }
    game.tracker = screwdriver.tracker;
    game.progressBar = workshop.AddProgressBar("ScrewProgress");
    return game;
}

}  // namespace game::vending
